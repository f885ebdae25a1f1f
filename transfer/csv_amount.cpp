#include "transfer/csv_amount.h"

#include <bit>
#include <cstring>

#include "data/amount_text.h"
#include "data/real6.h"
#include "transfer/record_columns.h"

namespace transfer {

namespace {

using namespace data::real6_layout;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The Real6 of cents / 100 for cents from 1 to 10^9 - 1, as
// Real6::FromDouble(cents / 100.0) gives it. The quotient of the two
// exact doubles is the double nearest the amount; its 52 fraction bits
// are rounded to the 39 of a Real6, to nearest with ties to even, on the
// bits themselves: adding just under half of the 13 dropped bits, plus
// one when the kept part is odd, carries exactly when the rounding goes
// up, into the exponent too. Amounts from 0.01 to 10^7 have exponents a
// Real6 holds.
void StoreCents(std::uint64_t cents, bool negative, std::uint8_t* field) {
  std::uint64_t bits = std::bit_cast<std::uint64_t>(static_cast<double>(cents) / 100.0);
  bits += kDroppedHalf - 1 + ((bits >> kDroppedBits) & 1);
  std::uint64_t exponent = (bits >> kDoubleFractionBits) - kDoubleBias + kBias;
  std::uint64_t fraction = (bits & kDoubleFractionMask) >> kDroppedBits;
  // Byte 0 the exponent, bytes 1 to 5 the fraction, the sign the top bit.
  std::uint64_t image = exponent | fraction << 8 | (negative ? std::uint64_t{1} << 47 : 0);
  if constexpr (std::endian::native == std::endian::big) image = __builtin_bswap64(image);
  std::memcpy(field, &image, 6);
}

}  // namespace

bool ReadCsvAmount(std::string_view text, std::uint8_t* field) {
  std::size_t size = text.size();
  if (size == 4 && std::memcmp(text.data(), "0.00", 4) == 0) {  // as most amounts of a record are
    std::memset(field, 0, 6);
    return true;
  }
  bool negative = size > 0 && text[0] == '-';
  std::size_t first = negative ? 1 : 0;
  // The sign and the whole digits take 1 to 7 positions, at least one of
  // them a digit; then the point and two decimals.
  if (size < first + 4 || size > kAmountWholePositions + 1 + kAmountDecimals) return false;
  std::size_t point = size - 1 - kAmountDecimals;
  if (text[point] != '.' || !IsDigit(text[point + 1]) || !IsDigit(text[point + 2])) return false;
  std::uint64_t cents = 0;
  for (std::size_t at = first; at < point; ++at) {
    if (!IsDigit(text[at])) return false;
    cents = cents * 10 + static_cast<std::uint64_t>(text[at] - '0');
  }
  cents = cents * 100 + static_cast<std::uint64_t>(text[point + 1] - '0') * 10 +
          static_cast<std::uint64_t>(text[point + 2] - '0');
  if (cents == 0) {
    std::memset(field, 0, 6);
  } else {
    StoreCents(cents, negative, field);
  }
  return true;
}

std::size_t WriteCsvAmount(const std::uint8_t* field, char* out) {
  if (field[0] == 0) {  // zero, as most amounts of a record are
    std::memcpy(out, "0.00", 4);
    return 4;
  }
  double value = data::Real6::ValueAt(field);
  // The text of the form boxes, from 0.01 to 9,999,999.99, right-aligned
  // in 10 characters: the same digits as the text without blanks, which
  // for a negative value follow the minus sign. At most 6 blanks, before
  // the digit of the units.
  char box[16] = {};
  bool negative = value < 0;
  if (data::WriteBoxAmountText(negative ? -value : value, box)) {
    std::size_t blanks = 0;
    while (blanks < 6 && box[blanks] == ' ') ++blanks;
    *out = '-';
    // The 10 characters from the first digit, of which those past the
    // text are written over by what follows.
    std::memcpy(out + (negative ? 1 : 0), box + blanks, 10);
    return (negative ? 1 : 0) + 10 - blanks;
  }
  return data::WriteAmountText(value, static_cast<int>(kAmountDecimals), 0, out);
}

}  // namespace transfer
