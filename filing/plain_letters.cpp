#include "filing/plain_letters.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/cp437_text.h"

namespace filing {

namespace {

// The plain forms of the letters of Latin-1 (U+00C0 to U+00FF), which hold
// every accented letter of code page 437; nullptr for the two signs
// among them (multiplication, division).
constexpr std::array<const char*, 64> kLatin1Letters = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",        // U+00C0
    "D", "N", "O", "O", "O", "O", "O", nullptr, "O", "U", "U", "U", "U", "Y", "TH", "ss",  // U+00D0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",        // U+00E0
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "y",  // U+00F0
};

constexpr char32_t kFirstLatin1Letter = 0xC0;

const char* PlainFormOf(char32_t code) {
  if (code < kFirstLatin1Letter || code > 0xFF) return nullptr;
  return kLatin1Letters[code - kFirstLatin1Letter];
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// Code page 437 has few capitals with accents, so a name typed in capitals
// often holds small accented letters ("CA\u00F1ON"): a small letter is
// written as a capital after a capital, or starting a word of capitals.
bool WrittenAsCapital(std::string_view before, std::string_view after) {
  if (!before.empty() && IsUpper(before.back())) return true;
  bool starts_word = before.empty() || !IsLower(before.back());
  return starts_word && !after.empty() && IsUpper(after.front());
}

void AppendLetters(std::string& out, std::string_view letters, bool capital) {
  for (char c : letters) out += capital && IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsPrintableAscii(char c) { return c >= ' ' && c <= '~'; }

void Refuse(std::string& refused, std::string_view character) {
  if (refused.find(character) == std::string::npos) refused += character;
}

}  // namespace

bool IsPlainAscii(std::string_view text) {
  // Eight bytes at a time: none below a blank, none above a tilde.
  constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t bytes;
    std::memcpy(&bytes, text.data() + at, sizeof bytes);
    std::uint64_t below = (bytes - kOnes * ' ') & ~bytes & kHighs;
    std::uint64_t above = ((bytes + kOnes * (127 - '~')) | bytes) & kHighs;
    if ((below | above) != 0) return false;
  }
  for (; at < text.size(); ++at) {
    if (!IsPrintableAscii(text[at])) return false;
  }
  return true;
}

PlainText PlainLetters(std::string_view utf8) {
  PlainText plain;
  plain.text.reserve(utf8.size());
  std::size_t at = 0;
  while (at < utf8.size()) {
    if (IsPrintableAscii(utf8[at])) {
      plain.text += utf8[at++];
      continue;
    }
    std::size_t start = at;
    std::optional<char32_t> code = platform::NextUtf8Character(utf8, at);
    if (!code) {
      Refuse(plain.refused, "\xEF\xBF\xBD");  // the replacement character stands for the stray byte
      ++at;
      continue;
    }
    if (const char* letters = PlainFormOf(*code)) {
      AppendLetters(plain.text, letters, WrittenAsCapital(plain.text, utf8.substr(at)));
      plain.folded = true;
    } else {
      Refuse(plain.refused, utf8.substr(start, at - start));
    }
  }
  return plain;
}

}  // namespace filing
