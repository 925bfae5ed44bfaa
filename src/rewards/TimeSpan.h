#pragma once
// A length of time in whole seconds, and the one reader of the "hours:minutes:seconds" text the
// daily gift stores and the time server sends. Only a valid time of day is read (hours 0-23,
// minutes and seconds 0-59, one or two digits each, nothing else around them), so a damaged
// stored claim or a garbled answer is refused instead of misread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct TimeSpan {
  int64_t seconds = 0;

  static std::optional<TimeSpan> Parse(std::string_view hoursMinutesSeconds);
  static TimeSpan FromParts(int hours, int minutes, int seconds);

  double TotalSeconds() const { return static_cast<double>(seconds); }
  std::string ToString() const;  // "h:mm:ss", for log lines

  friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.seconds - b.seconds}; }
  friend auto operator<=>(TimeSpan a, TimeSpan b) = default;
};

}  // namespace game
