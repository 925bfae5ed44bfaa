/*
 * Builds validators that judge an option's raw text. Each returns an empty string to accept or the
 * reason to refuse, and leaves the text unchanged.
 */
#include "NumberRules.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace shell {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// %g drops needless zeros, so 1.0 reads "1" and 86400.0 reads "86400".
std::string Real(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

CLI::Validator WholeNumber(unsigned long long min, std::function<unsigned long long()> max) {
  return CLI::Validator(
      [min, max](std::string& text) -> std::string {
        const unsigned long long top = max();
        const std::string expected =
            "expected a whole number from " + std::to_string(min) + " to " + std::to_string(top) + ", not ";
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
          return expected + Quoted(text);
        unsigned long long value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars reports overflow in ec, so twenty nines are refused rather than wrapped. Both
        // ends of the range are allowed.
        if (ec != std::errc() || end != text.data() + text.size() || value < min || value > top)
          return expected + text;
        return {};
      },
      "WHOLE");
}

CLI::Validator WholeNumber(unsigned long long min, unsigned long long max) {
  return WholeNumber(min, [max] { return max; });
}

CLI::Validator RealNumber(double min, double max) {
  return CLI::Validator(
      [min, max](std::string& text) -> std::string {
        const std::string expected = "expected a number from " + Real(min) + " to " + Real(max) + ", not ";
        // Letters other than an exponent's would let in "nan", "inf" and hexadecimal.
        if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos)
          return expected + Quoted(text);
        double value = 0;
        // from_chars does not accept a leading plus, so it is stepped over: "+2.5" is read from
        // the "2".
        const char* first = text.data() + (text[0] == '+' ? 1 : 0);
        auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
        // The character test lets through text such as "1-2". Parsing stops at the minus, short of
        // the end, and the value is refused.
        if (ec != std::errc() || end != text.data() + text.size()) return expected + Quoted(text);
        if (!std::isfinite(value) || value < min || value > max) return expected + text;
        return {};
      },
      "NUMBER");
}

CLI::Validator NotEmpty() {
  return CLI::Validator(
      [](std::string& text) -> std::string { return text.empty() ? "expected a value, not an empty string" : ""; },
      "TEXT");
}

}  // namespace shell
