#include "data/amount_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "data/significant_digits.h"

namespace data {

namespace {

constexpr int kKeptDigitsLimit = 11;

constexpr std::array<std::uint64_t, 14> kPowersOfTen = [] {
  std::array<std::uint64_t, 14> powers{};
  std::uint64_t value = 1;
  for (std::uint64_t& power : powers) {
    power = value;
    value *= 10;
  }
  return powers;
}();

// "00" to "99", two characters each.
constexpr std::array<char, 200> kTwoDigits = [] {
  std::array<char, 200> digits{};
  for (std::size_t i = 0; i < 100; ++i) {
    digits[2 * i] = static_cast<char>('0' + i / 10);
    digits[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return digits;
}();

// Keeps the digits down to 10^-decimals (at most 11 of them) and rounds on
// the first dropped digit. No digits means the value prints as zero.
DecimalDigits RoundToPlaces(const DecimalDigits& all, int decimals) {
  int kept = std::min(all.exponent + decimals + 1, kKeptDigitsLimit);
  DecimalDigits result;
  if (kept < 0) return result;
  result.exponent = all.exponent;
  result.count = kept;
  std::copy_n(all.digits.begin(), kept, result.digits.begin());
  if (all.digits[static_cast<std::size_t>(kept)] < 5) return result;
  int i = kept - 1;
  for (; i >= 0 && result.digits[static_cast<std::size_t>(i)] == 9; --i) result.digits[static_cast<std::size_t>(i)] = 0;
  if (i >= 0) {
    ++result.digits[static_cast<std::size_t>(i)];
  } else {
    std::copy_backward(result.digits.begin(), result.digits.begin() + result.count,
                       result.digits.begin() + result.count + 1);
    result.digits[0] = 1;
    ++result.count;
    ++result.exponent;
  }
  return result;
}

// The rule through decimal digits, for any value.
std::size_t WriteByDigits(double value, int decimals, char* out) {
  DecimalDigits rounded;
  if (value != 0 && std::isfinite(value)) rounded = RoundToPlaces(TwelveDigitsOf(std::fabs(value)), decimals);
  if (rounded.count == 0) rounded = DecimalDigits{{0}, 1, 0};
  char* end = out;
  if (value < 0) *end++ = '-';
  for (int place = std::max(rounded.exponent, 0); place >= 0; --place) *end++ = static_cast<char>('0' + rounded.At(place));
  if (decimals > 0) {
    *end++ = '.';
    for (int place = -1; place >= -decimals; --place) *end++ = static_cast<char>('0' + rounded.At(place));
  }
  return static_cast<std::size_t>(end - out);
}

// The same rule with integers, for a magnitude whose 12 digits come exact
// and whose decimals all fall within the 11 kept digits: the magnitude in
// units of 10^-decimals. False for any other magnitude.
bool RoundedUnits(double magnitude, int decimals, std::uint64_t& units) {
  if (!HasExactTwelveDigits(magnitude)) return false;
  TwelveDigitInteger twelve = TwelveDigitIntegerOf(magnitude);
  int kept = twelve.exponent + decimals + 1;
  if (kept > kKeptDigitsLimit) return false;
  int dropped = kSignificantDigits - kept;
  if (dropped >= static_cast<int>(kPowersOfTen.size())) {
    units = 0;
    return true;
  }
  std::uint64_t unit = kPowersOfTen[static_cast<std::size_t>(dropped)];
  units = (twelve.digits + unit / 2) / unit;
  return true;
}

// The units written as digits with `decimals` of them after the point and
// at least one before it.
std::size_t WriteUnits(bool negative, std::uint64_t units, int decimals, char* out) {
  char digits[24];
  char* start = digits + sizeof digits;
  for (int place = 0; place < decimals; ++place) {
    *--start = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  if (decimals > 0) *--start = '.';
  do {
    *--start = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units != 0);
  if (negative) *--start = '-';
  auto length = static_cast<std::size_t>(digits + sizeof digits - start);
  std::memcpy(out, start, length);
  return length;
}

// The 7 integer characters of a 10-character box, blanks in front, and
// the point after them, as the bytes of a word, the first character in
// the lowest byte: the 8 digits of `units` (below 10^7, so the first is
// 0) made two at a time in each half of the word, then one at a time in
// each quarter, leading zeros but the last turned to blanks, and the word
// moved down by the first digit.
std::uint64_t IntegerPartCharacters(std::uint64_t units) {
  std::uint64_t fours = units / 10000 | (units % 10000) << 32;
  std::uint64_t hundreds = ((fours * 10486) >> 20) & 0x0000007F0000007F;
  std::uint64_t pairs = hundreds | (fours - hundreds * 100) << 16;
  std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000F;
  std::uint64_t digits = tens | (pairs - tens * 10) << 8;
  int zeros = digits == 0 ? 7 : std::min(std::countr_zero(digits) / 8, 7);
  std::uint64_t blank = (std::uint64_t{1} << (8 * zeros)) - 1;
  std::uint64_t chars = ((digits + 0x3030303030303030) & ~blank) | (0x2020202020202020 & blank);
  return chars >> 8 | std::uint64_t{'.'} << 56;
}

// The cents of `value`, from 0.01 up to 10,000,000, by the rule: the value
// rounded to 12 significant digits, then to cents. That is the value
// rounded to cents directly unless its fraction of a cent lies within half
// a unit of the 12th digit of one half; with at most 7 integer digits,
// that unit is 10^-3 cents or less. The value is significand / 2^shift
// with a shift from 29 to 59, so 100 times it fits in 64 bits. False near
// one half, where only the 12 digits tell.
bool RoundedCents(double value, std::uint64_t& cents) {
  std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  int shift = 1075 - static_cast<int>(bits >> 52);
  std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  std::uint64_t hundredfold = significand * 100;
  std::uint64_t whole = hundredfold >> shift;
  std::uint64_t part = hundredfold & ((std::uint64_t{1} << shift) - 1);
  std::uint64_t half = std::uint64_t{1} << (shift - 1);
  std::uint64_t nearHalf = std::uint64_t{1} << (shift - 10);  // 1/1024 of a cent: more than 10^-3
  if (part + nearHalf > half && part < half + nearHalf) return false;
  cents = whole + (part >= half ? 1 : 0);
  return true;
}

}  // namespace

bool WriteBoxAmountText(double value, char* box) {
  constexpr std::uint64_t kPastTenCharacters = 1'000'000'000;  // 10,000,000.00
  if (!(value >= 0.01 && value < 1e7)) return false;
  std::uint64_t cents = 0;
  if (!RoundedCents(value, cents)) {
    if (!RoundedUnits(value, 2, cents)) return false;
  }
  if (cents >= kPastTenCharacters) return false;
  std::uint64_t integerChars = IntegerPartCharacters(cents / 100);
  if constexpr (std::endian::native == std::endian::big) integerChars = __builtin_bswap64(integerChars);
  std::memcpy(box, &integerChars, 8);
  std::memcpy(box + 8, &kTwoDigits[2 * (cents % 100)], 2);
  return true;
}

std::size_t WriteAmountText(double value, int decimals, int width, char* out) {
  char text[kAmountTextRoom];
  std::uint64_t units = 0;
  std::size_t length = RoundedUnits(std::fabs(value), decimals, units) ? WriteUnits(value < 0, units, decimals, text)
                                                                       : WriteByDigits(value, decimals, text);
  std::size_t blanks = width > 0 && length < static_cast<std::size_t>(width) ? width - length : 0;
  std::memset(out, ' ', blanks);
  std::memcpy(out + blanks, text, length);
  return blanks + length;
}

std::string AmountText(double value, int decimals, int width) {
  std::string text(std::max<std::size_t>(kAmountTextRoom, static_cast<std::size_t>(std::max(width, 0))), ' ');
  text.resize(WriteAmountText(value, decimals, width, text.data()));
  return text;
}

}  // namespace data
