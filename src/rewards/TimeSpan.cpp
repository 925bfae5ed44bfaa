#include "rewards/TimeSpan.h"

#include <cstdio>

namespace game {

namespace {
// One field of one or two decimal digits, no sign, no spaces; -1 when it is anything else.
int Field(std::string_view s) {
  if (s.empty() || s.size() > 2) return -1;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}
}  // namespace

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  size_t first = text.find(':');
  if (first == std::string_view::npos) return std::nullopt;
  size_t second = text.find(':', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  int h = Field(text.substr(0, first));
  int m = Field(text.substr(first + 1, second - first - 1));
  int s = Field(text.substr(second + 1));  // a third ':' makes this field fail too
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return std::nullopt;
  return FromParts(h, m, s);
}

TimeSpan TimeSpan::FromParts(int hours, int minutes, int secs) {
  return {int64_t{hours} * 3600 + int64_t{minutes} * 60 + secs};
}

std::string TimeSpan::ToString() const {
  int64_t a = seconds < 0 ? -seconds : seconds;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%s%lld:%02lld:%02lld", seconds < 0 ? "-" : "",
                static_cast<long long>(a / 3600), static_cast<long long>(a / 60 % 60),
                static_cast<long long>(a % 60));
  return buf;
}

}  // namespace game
