#include "data/real6.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace data {

using namespace real6_layout;

Real6 Real6::FromBytes(const std::array<std::uint8_t, 6>& bytes) {
  Real6 value;
  value.bytes_ = bytes;
  return value;
}

// The double's fraction rounded to 39 bits, to nearest with ties to even.
Real6 Real6::FromDouble(double x) {
  Real6 value;
  if (x == 0.0 || !std::isfinite(x)) return value;
  std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  int biased = static_cast<int>((bits >> kDoubleFractionBits) & 0x7FF);
  if (biased == 0) return value;  // subnormal: far too small to hold
  std::uint64_t fraction = (bits & kDoubleFractionMask) >> kDroppedBits;
  std::uint64_t dropped = bits & kDroppedMask;
  if (dropped > kDroppedHalf || (dropped == kDroppedHalf && (fraction & 1) != 0)) ++fraction;
  int exponent = biased - kDoubleBias + kBias;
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

double RoundedToReal6ThroughBytes(double x) { return Real6::FromDouble(x).ToDouble(); }

}  // namespace data
