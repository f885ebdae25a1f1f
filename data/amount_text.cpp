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

// "0000" to "9999", four characters each, and the same with the leading
// zeros blank but for the last digit ("   0" to "9999").
struct FourDigitTexts {
  std::array<char, 4 * 10000> digits{};
  std::array<char, 4 * 10000> blanked{};
};
constexpr FourDigitTexts kFourDigits = [] {
  FourDigitTexts texts;
  for (std::size_t n = 0; n < 10000; ++n) {
    std::size_t value = n;
    bool leading = true;
    for (std::size_t place = 0, power = 1000; place < 4; ++place, power /= 10) {
      char digit = static_cast<char>('0' + value / power % 10);
      leading = leading && digit == '0' && place < 3;
      texts.digits[4 * n + place] = digit;
      texts.blanked[4 * n + place] = leading ? ' ' : digit;
    }
  }
  return texts;
}();

// The 10 characters of cents below 10^9, right-aligned: 3 and 4 integer
// digits, the point and the 2 decimals. The three groups are found apart,
// so none waits for another.
void WriteCentsText(std::uint64_t cents, char* box) {
  std::uint64_t highThree = cents / 1'000'000;
  std::uint64_t lowFour = cents / 100 % 10000;
  std::uint64_t decimals = cents % 100;
  const char* high = highThree != 0 ? &kFourDigits.blanked[4 * highThree + 1] : "   ";
  const char* low = highThree != 0 ? &kFourDigits.digits[4 * lowFour] : &kFourDigits.blanked[4 * lowFour];
  std::memcpy(box, high, 3);
  std::memcpy(box + 3, low, 4);
  box[7] = '.';
  std::memcpy(box + 8, &kTwoDigits[2 * decimals], 2);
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
  // The part of a cent as a fraction of 2^64, so that one half and the
  // margin around it are constants.
  std::uint64_t part = hundredfold << (64 - shift);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  constexpr std::uint64_t kNearHalf = std::uint64_t{1} << 54;  // 1/1024 of a cent: more than 10^-3
  // Strictly between kHalf - kNearHalf and kHalf + kNearHalf, in one
  // unsigned comparison: a part on either side of one half is as likely as
  // on the other, so a test of the side would be guessed wrong half the time.
  if (part - (kHalf - kNearHalf) - 1 < 2 * kNearHalf - 1) return false;
  cents = whole + (part >> 63);
  return true;
}

// The same near one half: the whole cents have E + 3 digits for the
// decimal exponent E of the value's first digit, so the value's 12 digits
// are the whole cents followed by the first P = 9 - E digits of the part
// of a cent, rounded to nearest with ties to even; rounding the 12 digits
// to cents goes up when those P digits are at least one half. That is when
// the part is at least one half less half a unit of the P-th digit (a tie
// there rounds its odd last digit up to one half): when
// 2 * part * 10^P >= (10^P - 1) * 2^shift.
[[gnu::noinline]] std::uint64_t RoundedCentsNearHalf(double value) {
  std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  int shift = 1075 - static_cast<int>(bits >> 52);
  std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  std::uint64_t hundredfold = significand * 100;
  std::uint64_t whole = hundredfold >> shift;
  std::uint64_t part = hundredfold & ((std::uint64_t{1} << shift) - 1);
  int wholeDigits = 1;
  for (std::size_t digits = 1; digits < 9; ++digits) wholeDigits += whole >= kPowersOfTen[digits] ? 1 : 0;
  std::uint64_t unitsOfPart = kPowersOfTen[static_cast<std::size_t>(kSignificantDigits - wholeDigits)];
  unsigned __int128 twiceScaled = static_cast<unsigned __int128>(part) * (2 * unitsOfPart);
  unsigned __int128 threshold = static_cast<unsigned __int128>(unitsOfPart - 1) << shift;
  return whole + (twiceScaled >= threshold ? 1 : 0);
}

}  // namespace

bool WriteBoxAmountText(double value, char* box) {
  constexpr std::uint64_t kPastTenCharacters = 1'000'000'000;  // 10,000,000.00
  if (!(value >= 0.01 && value < 1e7)) return false;
  std::uint64_t cents = 0;
  if (!RoundedCents(value, cents)) [[unlikely]] cents = RoundedCentsNearHalf(value);
  if (cents >= kPastTenCharacters) return false;
  WriteCentsText(cents, box);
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
  // Written on the stack first, so that a short text takes no room on the heap.
  if (width <= static_cast<int>(kAmountTextRoom)) {
    char text[kAmountTextRoom];
    return std::string(text, WriteAmountText(value, decimals, width, text));
  }
  std::string text(static_cast<std::size_t>(width), ' ');
  text.resize(WriteAmountText(value, decimals, width, text.data()));
  return text;
}

}  // namespace data
