#pragma once
// The endpoint's answer: the date with a four-digit year and two-digit month and day, a "/", and
// the time of day on a 24-hour clock, e.g. "2019-03-07/14:05:09". Written in UTC unless local
// time is asked for, so every player's gift runs on the same clock.
#include <chrono>
#include <string>

namespace timeserver {

std::string TimeAnswer(std::chrono::system_clock::time_point now, bool localTime);

}  // namespace timeserver
