#pragma once
// The 6-byte binary real in which every amount is held, in memory and in
// the data files: byte 0 the exponent biased by 129 (0 means zero), bytes
// 1 to 5 a 39-bit fraction, little-endian, with the sign in bit 7 of byte 5.

#include <array>
#include <bit>
#include <cstring>
#include <cstdint>

namespace data {

// The layouts of a Real6 and of a double, for the conversions between them.
namespace real6_layout {
inline constexpr int kFractionBits = 39;
inline constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionBits;
inline constexpr int kBias = 129;
// A double: 52 fraction bits, 11 exponent bits biased by 1023, the sign.
inline constexpr int kDoubleFractionBits = 52;
inline constexpr std::uint64_t kDoubleFractionMask = (std::uint64_t{1} << kDoubleFractionBits) - 1;
inline constexpr int kDoubleBias = 1023;
// The fraction bits a double has beyond those of a Real6.
inline constexpr int kDroppedBits = kDoubleFractionBits - kFractionBits;
inline constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kDroppedBits) - 1;
inline constexpr std::uint64_t kDroppedHalf = std::uint64_t{1} << (kDroppedBits - 1);
}  // namespace real6_layout

class Real6 {
 public:
  Real6() : bytes_{} {}
  static Real6 FromBytes(const std::array<std::uint8_t, 6>& bytes);
  // Rounded to the nearest value a Real6 holds; too small a value is zero.
  static Real6 FromDouble(double value);

  // Exact: every Real6 value is a double. Inline, for the running sums
  // and the printed boxes of the all-forms runs.
  double ToDouble() const { return ValueAt(bytes_.data()); }
  // The same for the 6 bytes of a Real6 where they lie, in a record read:
  // no copy made first.
  static double ValueAt(const std::uint8_t* bytes) {
    if (bytes[0] == 0) return 0.0;
    using namespace real6_layout;
    std::uint32_t low = 0;  // bytes 1 to 4, little-endian
    std::memcpy(&low, bytes + 1, sizeof low);
    if constexpr (std::endian::native == std::endian::big) low = __builtin_bswap32(low);
    std::uint64_t mantissa = std::uint64_t{low} | std::uint64_t{bytes[5]} << 32;
    std::uint64_t sign = (mantissa & kHiddenBit) != 0 ? std::uint64_t{1} << 63 : 0;
    std::uint64_t fraction = mantissa & (kHiddenBit - 1);
    auto exponent = static_cast<std::uint64_t>(bytes[0] - kBias + kDoubleBias);
    // The 39 fraction bits and the exponent move into a double as they are.
    return std::bit_cast<double>(sign | exponent << kDoubleFractionBits | fraction << kDroppedBits);
  }
  const std::array<std::uint8_t, 6>& Bytes() const { return bytes_; }

  bool IsZero() const { return bytes_[0] == 0; }
  bool IsNegative() const { return bytes_[0] != 0 && (bytes_[5] & 0x80) != 0; }
  bool IsPositive() const { return bytes_[0] != 0 && (bytes_[5] & 0x80) == 0; }

  // Sums and comparisons as the amounts hold them: each sum is rounded to
  // a Real6 again.
  Real6 operator+(const Real6& other) const { return FromDouble(ToDouble() + other.ToDouble()); }
  Real6& operator+=(const Real6& other) { return *this = *this + other; }
  bool operator==(const Real6& other) const { return ToDouble() == other.ToDouble(); }

 private:
  std::array<std::uint8_t, 6> bytes_;
};

static_assert(sizeof(Real6) == 6);

// Real6::FromDouble(x).ToDouble() for any x, through the bytes.
double RoundedToReal6ThroughBytes(double x);

// Real6::FromDouble(x).ToDouble() without the bytes between: the nearest
// value a Real6 holds, as a double. A running sum kept as a double through
// this rounds after each addition exactly as a sum of Real6 values does.
// Inline, as the running totals of the all-forms runs add every amount
// through it. On the double's bits: adding just under half of the 13
// fraction bits a Real6 lacks, plus one when the kept part is odd,
// carries exactly when the rounding goes up, into the exponent too.
// Values whose exponent a Real6 cannot hold, before or after, go through
// the bytes.
inline double RoundedToReal6(double x) {
  using namespace real6_layout;
  constexpr int kLowest = kDoubleBias + 1 - kBias;
  constexpr int kHighest = kDoubleBias + 255 - kBias;
  std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  int biased = static_cast<int>((bits >> kDoubleFractionBits) & 0x7FF);
  if (biased >= kLowest && biased < kHighest) [[likely]] {
    bits += kDroppedHalf - 1 + ((bits >> kDroppedBits) & 1);
    return std::bit_cast<double>(bits & ~kDroppedMask);
  }
  return RoundedToReal6ThroughBytes(x);
}

}  // namespace data
