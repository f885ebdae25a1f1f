#pragma once
// The texts of the records as the filings use them: the stored code page
// 437 bytes as UTF-8, without the blanks before and after the text.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "data/counted_string.h"

namespace filing {

namespace text_words {

// 0x80 in each byte of `word` that is no printable ASCII. A byte below a
// blank or above a tilde is found exactly where it is the lowest such
// byte; the bytes above it may be marked too, which is no matter when
// only "none" or "some" is asked.
inline std::uint64_t NotPrintable(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = kOnes * 0x80;
  return (((word - kOnes * ' ') & ~word) | ((word + kOnes * (127 - '~')) | word)) & kHighs;
}

// 0x80 in each byte `at` + i of a word read at `at` that lies in
// [begin, end).
inline std::uint64_t InRange(std::size_t at, std::size_t begin, std::size_t end) {
  std::size_t low = begin > at ? begin - at : 0, high = end > at ? end - at : 0;
  if (high > 8) high = 8;
  if (low >= high) return 0;
  std::uint64_t below_high = high == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * high)) - 1;
  std::uint64_t below_low = (std::uint64_t{1} << (8 * low)) - 1;
  return below_high & ~below_low & 0x8080808080808080;
}

// The characters [begin, end) of a field of N are printable ASCII, looked
// at in words of the field's own bytes (the last word overlapping the one
// before): a few instructions a field however long. The bytes below
// `begin` are blanks and those above `end` are left out, so that neither
// can mark a byte of the range.
template <std::size_t N>
bool Printable(const char* chars, std::size_t begin, std::size_t end) {
  if (begin >= end) return true;
  if constexpr (std::endian::native != std::endian::little) {
    for (std::size_t at = begin; at < end; ++at) {
      if (static_cast<unsigned char>(chars[at] - ' ') >= 0x5F) return false;
    }
    return true;
  } else if constexpr (N < 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, chars, N);
    return (NotPrintable(word) & InRange(0, begin, end)) == 0;
  } else {
    std::uint64_t bad = 0;
    std::size_t at = 0;
    for (; at + 8 <= N; at += 8) {
      std::uint64_t word;
      std::memcpy(&word, chars + at, sizeof word);
      bad |= NotPrintable(word) & InRange(at, begin, end);
    }
    if (at < N) {
      std::uint64_t word;
      std::memcpy(&word, chars + N - 8, sizeof word);
      bad |= NotPrintable(word) & InRange(N - 8, begin, end);
    }
    return bad == 0;
  }
}

// Where a stored text begins and ends without its blanks around it, and
// whether it is printable ASCII there.
struct Trimmed {
  std::size_t begin, end;
  bool plain;
};

template <std::size_t N>
Trimmed Trim(const data::CountedString<N>& text) {
  std::size_t begin = 0, end = text.Length();
  while (begin < end && text.chars[begin] == ' ') ++begin;
  while (end > begin && text.chars[end - 1] == ' ') --end;
  return {begin, end, Printable<N>(text.chars.data(), begin, end)};
}

}  // namespace text_words

// `bytes` (code page 437) as UTF-8, leading and trailing blanks removed.
std::string TextFromBytes(std::string_view bytes);
// The same into `text`, which keeps its room: for a pass that maps record
// after record into the same strings.
void AssignTextFromBytes(std::string& text, std::string_view bytes);

template <std::size_t N>
std::string RecordText(const data::CountedString<N>& text) {
  return TextFromBytes(text.View());
}
template <std::size_t N>
void AssignRecordText(std::string& out, const data::CountedString<N>& text) {
  text_words::Trimmed trimmed = text_words::Trim(text);
  if (trimmed.plain) {
    out.assign(text.chars.data() + trimmed.begin, trimmed.end - trimmed.begin);
  } else {
    AssignTextFromBytes(out, text.View());
  }
}

// A text of a record as a check reads it, copied only when it must be:
// the stored bytes without their surrounding blanks, seen in place when
// they are printable ASCII (as almost all are), else converted to UTF-8.
// The same text as RecordText gives.
class StoredText {
 public:
  explicit StoredText(std::string_view bytes);
  template <std::size_t N>
  explicit StoredText(const data::CountedString<N>& text) {
    text_words::Trimmed trimmed = text_words::Trim(text);
    if (trimmed.plain) {
      view_ = std::string_view(text.chars.data() + trimmed.begin, trimmed.end - trimmed.begin);
    } else {
      Convert(text.View());
    }
  }
  StoredText(const StoredText&) = delete;
  StoredText& operator=(const StoredText&) = delete;

  std::string_view View() const { return view_; }
  std::string Str() const { return std::string(view_); }
  bool Empty() const { return view_.empty(); }
  // Printable ASCII only: every filing takes it as it is.
  bool Plain() const { return plain_; }

 private:
  void Convert(std::string_view bytes);

  std::string converted_;
  std::string_view view_;
  bool plain_ = true;
};

// The number of characters in a UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);

// Upper-cases the ASCII letters, leaving every other character alone.
std::string UpperAscii(std::string_view text);

}  // namespace filing
