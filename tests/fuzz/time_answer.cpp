// The time server's answer: any body is either refused with a reason or read as a real day and
// time of day inside the window, whose digits are the answer's own.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "rewards/ServerTimeAnswer.h"
#include "rewards/TimeSpan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto answer = game::ServerTimeAnswer::Parse(body, &why);
  if (!answer) {
    if (why.empty()) std::abort();  // every refusal says why
    return 0;
  }
  const int d = answer->dateNumber;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d-%02d-%02d", d / 10000, d / 100 % 100, d % 100);
  if (answer->date != digits) std::abort();
  if (d < 20000101 || d > game::ServerTimeAnswer::BuildDate() + game::ServerTimeAnswer::kYearsAhead * 10000)
    std::abort();
  if (!game::TimeSpan::Parse(answer->time)) std::abort();
  if (body.find(answer->date + "/" + answer->time) == std::string::npos) std::abort();
  return 0;
}
