#pragma once
// The one reader of the time server's answer: "year-month-day/hours:minutes:seconds" (four-digit
// year, two-digit month and day), optionally followed by spaces or a line end and nothing else.
// The date must be a real calendar day inside a plausible window: from the day before the game
// was built to a few years after it. A server that answers the year 9999 would otherwise lock the
// daily gift for ever, and one that answers the year 0 would hand it out at every visit.
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct ServerTimeAnswer {
  std::string date;  // as received, "2026-12-24"
  std::string time;  // as received, "14:05:09"
  int dateNumber = 0;  // the date's digits in a row, 20261224

  // The answer, or nothing with the reason in why.
  static std::optional<ServerTimeAnswer> Parse(std::string_view body, std::string* why);

  // The accepted window, as date numbers; 0 (the default) means "from the build date".
  static int earliestDate;
  static int latestDate;
  static constexpr int kYearsAhead = 5;
  static int BuildDate();  // the day the game was compiled, 20261224
  // A short, printable excerpt of a body for a log line.
  static std::string Excerpt(std::string_view body);
};

}  // namespace game
