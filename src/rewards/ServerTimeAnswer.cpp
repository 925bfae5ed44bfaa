/*
 * Turns the raw body of a time answer into a checked date, time and date number. Parse trims the
 * body, splits it at its single slash, then checks shape, calendar and window in that order, and
 * the first failure decides the reason. The order matters, because the calendar helpers index a
 * table by month and need it already known to be 1 to 12.
 */
#include "rewards/ServerTimeAnswer.h"

#include <cstdio>
#include <cstring>

#include "rewards/TimeSpan.h"

namespace game {

int ServerTimeAnswer::earliestDate = 0;
int ServerTimeAnswer::latestDate = 0;

namespace {

// Servers tend to end their answer with a line break; spaces and line ends around it go.
std::string_view Trim(std::string_view s) {
  const char* kSpace = " \t\r\n";
  size_t b = s.find_first_not_of(kSpace);
  if (b == std::string_view::npos) return {};
  // A character that is not blank exists here, so the search from the end always succeeds.
  return s.substr(b, s.find_last_not_of(kSpace) - b + 1);
}

// A fixed number of decimal digits, or -1.
int Digits(std::string_view s, size_t count) {
  if (s.size() != count) return -1;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// month must be 1 to 12, as it indexes the table directly.
int DaysIn(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

// The day before a date number (20260101 -> 20251231).
int DayBefore(int date) {
  // For 20260301 the day drops to 0, the month to 2, and DaysIn gives 28, so the result is
  // 20260228.
  int y = date / 10000, m = date / 100 % 100, d = date % 100;
  if (--d == 0) {
    if (--m == 0) {
      m = 12;
      --y;
    }
    d = DaysIn(y, m);
  }
  return y * 10000 + m * 100 + d;
}

}  // namespace

int ServerTimeAnswer::BuildDate() {
  // __DATE__ is "Mmm dd yyyy", the day this file was compiled.
  static const int date = [] {
    const char* text = __DATE__;
    static const char* kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const char* at = std::strstr(kMonths, std::string(text, 3).c_str());
    // Each name takes three letters: "Mar" is found at offset 6, and 6 / 3 + 1 is 3.
    int month = at ? static_cast<int>(at - kMonths) / 3 + 1 : 1;
    int day = 0, year = 0;
    // %d skips leading blanks, so a day padded with a space reads correctly.
    std::sscanf(text + 3, "%d %d", &day, &year);
    return year * 10000 + month * 100 + day;
  }();
  return date;
}

std::string ServerTimeAnswer::Excerpt(std::string_view body) {
  std::string out;
  // Bytes outside printable ASCII become '?', whether char is signed or not, so line breaks cannot
  // split a log line.
  for (char c : body.substr(0, 40)) out += c >= 0x20 && c < 0x7f ? c : '?';
  if (body.size() > 40) out += "...";
  return out;
}

std::optional<ServerTimeAnswer> ServerTimeAnswer::Parse(std::string_view body, std::string* why) {
  // why is written only on refusal and must not be null.
  auto refuse = [&](const char* reason) -> std::optional<ServerTimeAnswer> {
    *why = reason;
    return std::nullopt;
  };
  std::string_view text = Trim(body);
  if (text.empty()) return refuse("it is empty");
  size_t slash = text.find('/');
  if (slash == std::string_view::npos) return refuse("it has no time of day");
  std::string_view date = text.substr(0, slash), time = text.substr(slash + 1);
  if (time.find('/') != std::string_view::npos) return refuse("something follows the time of day");

  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return refuse("the date is not year-month-day");
  const int year = Digits(date.substr(0, 4), 4), month = Digits(date.substr(5, 2), 2),
            day = Digits(date.substr(8, 2), 2);
  // A failed Digits gives -1, which these lower bounds catch too; year 0 passes here and is left
  // to the window.
  if (year < 0 || month < 1 || month > 12 || day < 1) return refuse("the date is not year-month-day");
  if (day > DaysIn(year, month)) return refuse("there is no such day");
  if (!TimeSpan::Parse(time)) return refuse("the time of day is not hours:minutes:seconds");

  const int number = year * 10000 + month * 100 + day;
  const int build = BuildDate();
  const int earliest = earliestDate ? earliestDate : DayBefore(build);
  // Date numbers sort like dates, so plain comparison works. A build of 20240229 gives 20290229,
  // no real day but still a correct upper bound.
  const int latest = latestDate ? latestDate : build + kYearsAhead * 10000;
  if (number < earliest) return refuse("the date is before this game was made");
  if (number > latest) return refuse("the date is too far ahead");
  return ServerTimeAnswer{std::string(date), std::string(time), number};
}

}  // namespace game
