#include "data/significant_digits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

namespace data {

namespace {

using Wide = unsigned __int128;

constexpr double kExactLow = 1e-6;
constexpr double kExactHigh = 1e11;
constexpr std::uint64_t kLowestTwelveDigits = 100'000'000'000;   // 10^11
constexpr std::uint64_t kPastTwelveDigits = 1'000'000'000'000;   // 10^12

// 10^0 to 10^19, all that 64 bits hold.
constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t value = 1;
  for (std::uint64_t& power : powers) {
    power = value;
    value *= 10;
  }
  return powers;
}();

DecimalDigits FromInteger(std::uint64_t twelveDigits, int exponent) {
  DecimalDigits result;
  result.count = kSignificantDigits;
  result.exponent = exponent;
  for (int i = kSignificantDigits - 1; i >= 0; --i) {
    result.digits[static_cast<std::size_t>(i)] = static_cast<char>(twelveDigits % 10);
    twelveDigits /= 10;
  }
  return result;
}

}  // namespace

bool HasExactTwelveDigits(double magnitude) { return magnitude >= kExactLow && magnitude < kExactHigh; }

// magnitude = significand / 2^shift exactly. Scales it by 10^(11 - E) for
// the decimal exponent E of its first digit, and rounds the quotient by
// the exact remainder. 2^53 * 10^17 fits in 128 bits.
TwelveDigitInteger TwelveDigitIntegerOf(double magnitude) {
  std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
  int biased = static_cast<int>(bits >> 52);
  std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  int shift = 1075 - biased;  // 52 fraction bits and the bias of 1023; positive in the exact range
  // log10(2) is about 0.30103: an estimate of E that is off by one at most.
  int exponent = ((biased - 1023) * 30103) / 100000 - ((biased - 1023) < 0 ? 1 : 0);
  Wide scaled = 0;
  std::uint64_t whole = 0;
  for (;;) {
    scaled = static_cast<Wide>(significand) * kPowersOfTen[static_cast<std::size_t>(11 - exponent)];
    whole = static_cast<std::uint64_t>(scaled >> shift);
    if (whole < kLowestTwelveDigits) {
      --exponent;
    } else if (whole >= kPastTwelveDigits) {
      ++exponent;
    } else {
      break;
    }
  }
  Wide remainder = scaled & ((static_cast<Wide>(1) << shift) - 1);
  Wide half = static_cast<Wide>(1) << (shift - 1);
  if (remainder > half || (remainder == half && (whole & 1) != 0)) ++whole;
  if (whole == kPastTwelveDigits) {
    whole = kLowestTwelveDigits;
    ++exponent;
  }
  return {whole, exponent};
}

DecimalDigits TwelveDigitsOf(double magnitude) {
  if (HasExactTwelveDigits(magnitude)) {
    TwelveDigitInteger exact = TwelveDigitIntegerOf(magnitude);
    return FromInteger(exact.digits, exact.exponent);
  }
  return TwelveDigitsByText(magnitude);
}

DecimalDigits TwelveDigitsByText(double magnitude) {
  char text[40];
  const char* end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, kSignificantDigits - 1).ptr;
  DecimalDigits result;
  const char* p = text;
  for (; p < end && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') result.digits[static_cast<std::size_t>(result.count++)] = static_cast<char>(*p - '0');
  }
  bool negativeExponent = p + 1 < end && p[1] == '-';
  std::from_chars(p + 2, end, result.exponent);
  if (negativeExponent) result.exponent = -result.exponent;
  return result;
}

}  // namespace data
