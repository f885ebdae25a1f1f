#include "data/real6.h"

#include <cmath>

namespace data {

namespace {
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 39;
}

Real6 Real6::FromBytes(const std::array<std::uint8_t, 6>& bytes) {
  Real6 value;
  value.bytes_ = bytes;
  return value;
}

double Real6::ToDouble() const {
  if (bytes_[0] == 0) return 0.0;
  std::uint64_t mantissa = 0;
  for (int i = 5; i >= 1; --i) mantissa = (mantissa << 8) | bytes_[i];
  bool negative = (mantissa & kHiddenBit) != 0;
  std::uint64_t fraction = mantissa & (kHiddenBit - 1);
  double magnitude = std::ldexp(static_cast<double>(kHiddenBit + fraction), bytes_[0] - 129 - 39);
  return negative ? -magnitude : magnitude;
}

Real6 Real6::FromDouble(double x) {
  Real6 value;
  if (x == 0.0 || !std::isfinite(x)) return value;
  int k = 0;
  double s = std::frexp(std::fabs(x), &k);  // s in [0.5, 1)
  s *= 2.0;
  --k;  // now 1 <= s < 2
  int exponent = k + 129;
  double scaled = std::nearbyint(std::ldexp(s, 39));  // 2^39 <= scaled <= 2^40
  std::uint64_t significand = static_cast<std::uint64_t>(scaled);
  std::uint64_t fraction = significand - kHiddenBit;
  if (fraction >= kHiddenBit) {
    fraction = 0;
    ++exponent;
  }
  if (exponent < 1) return value;
  if (exponent > 255) exponent = 255;
  value.bytes_[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) {
    value.bytes_[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  if (x < 0) value.bytes_[5] |= 0x80;
  return value;
}

}  // namespace data
