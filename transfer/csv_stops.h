#pragma once
// Where a CSV field's reading changes: the commas, quotes and line ends
// among 64 bytes, found all at once, so that a reader goes from one to
// the next without looking at the bytes between.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace transfer {

inline constexpr std::size_t kStopBlock = 64;

namespace csv_stops {

inline constexpr std::uint64_t kEachByte = 0x0101010101010101;
inline constexpr std::uint64_t kLowSevenBits = 0x7F7F7F7F7F7F7F7F;

// The high bit of each of the 8 bytes of `word` that is `c`, exactly: no
// carry passes from one byte into the next.
inline std::uint64_t BytesThatAre(std::uint64_t word, char c) {
  std::uint64_t zeroWhereEqual = word ^ (kEachByte * static_cast<unsigned char>(c));
  return ~(((zeroWhereEqual & kLowSevenBits) + kLowSevenBits) | zeroWhereEqual | kLowSevenBits);
}

}  // namespace csv_stops

// Bit i set where byte i of the 64 from `bytes` is a comma, a quote, a
// carriage return or a line feed; in plain integers, 8 bytes at a time.
inline std::uint64_t CsvStopsPortable(const char* bytes) {
  using namespace csv_stops;
  std::uint64_t stops = 0;
  for (std::size_t word = 0; word < kStopBlock / 8; ++word) {
    std::uint64_t eight;
    std::memcpy(&eight, bytes + 8 * word, 8);
    if constexpr (std::endian::native == std::endian::big) eight = __builtin_bswap64(eight);
    std::uint64_t high = BytesThatAre(eight, ',') | BytesThatAre(eight, '"') | BytesThatAre(eight, '\r') |
                         BytesThatAre(eight, '\n');
    // The high bit of byte i moved to bit i of the low byte: the products
    // of the bits and the multiplier's bytes meet in the top byte, one each.
    std::uint64_t gathered = ((high >> 7) * 0x0102040810204080) >> 56;
    stops |= gathered << (8 * word);
  }
  return stops;
}

// The same, 16 bytes at a time where the processor compares them so.
inline std::uint64_t CsvStops(const char* bytes) {
#if defined(__SSE2__)
  const __m128i comma = _mm_set1_epi8(','), quote = _mm_set1_epi8('"');
  const __m128i carriageReturn = _mm_set1_epi8('\r'), lineFeed = _mm_set1_epi8('\n');
  std::uint64_t stops = 0;
  for (std::size_t part = 0; part < kStopBlock / 16; ++part) {
    __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
    __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(sixteen, comma), _mm_cmpeq_epi8(sixteen, quote)),
                                 _mm_or_si128(_mm_cmpeq_epi8(sixteen, carriageReturn), _mm_cmpeq_epi8(sixteen, lineFeed)));
    stops |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(found))) << (16 * part);
  }
  return stops;
#else
  return CsvStopsPortable(bytes);
#endif
}

}  // namespace transfer
