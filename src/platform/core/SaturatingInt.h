#pragma once
// Whole-number sums that stop at the ends of the int range instead of overflowing: a wallet, a
// score or a saved counter that is added to without end stays at the largest value (or the
// smallest) rather than wrapping around or reaching undefined behaviour.
#include <climits>

namespace engine {

constexpr int ClampToInt(long long value) {
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// a + b, where b may be any long long (a price taken away is -price, even for INT_MIN).
constexpr int SaturatingAdd(int a, long long b) {
  if (b > 2LL * INT_MAX) return INT_MAX;  // keeps a + b itself clear of overflow
  if (b < 2LL * INT_MIN) return INT_MIN;
  return ClampToInt(static_cast<long long>(a) + b);
}

}  // namespace engine
