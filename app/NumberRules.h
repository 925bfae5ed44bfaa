#pragma once
// The one rule for numbers on the command line. A whole number is plain decimal digits (no
// sign, no hexadecimal, no spaces); a real number is plain decimal with an optional point and
// exponent. Either must lie in its option's range; NaN, infinities and empty strings never do.
// A refusal reads "--at: expected a number from 0 to 86400, not "nan"".
#include <CLI/CLI.hpp>

#include <functional>
#include <string>

namespace shell {

// The range's top may be known only once content is loaded (the number of maps).
CLI::Validator WholeNumber(unsigned long long min, std::function<unsigned long long()> max);
CLI::Validator WholeNumber(unsigned long long min, unsigned long long max);
CLI::Validator RealNumber(double min, double max);
// Names, paths: an empty string is a mistake, not "none".
CLI::Validator NotEmpty();

}  // namespace shell
