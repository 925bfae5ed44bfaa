/*
 * Breaks a time point into calendar fields, in UTC or the machine's zone, and formats them as
 * text.
 */
#include "TimeAnswer.h"

#include <ctime>

namespace timeserver {

std::string TimeAnswer(std::chrono::system_clock::time_point now, bool localTime) {
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm parts{};
  if (localTime) {
    localtime_r(&t, &parts);
  } else {
    gmtime_r(&t, &parts);
  }
  // A four-digit year needs 19 characters plus the terminator.
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d/%H:%M:%S", &parts);
  return buf;
}

}  // namespace timeserver
