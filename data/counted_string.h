#pragma once
// A text of at most N characters stored as one length byte followed by N
// character bytes. The bytes after the value are not significant. Text
// longer than N is cut at the right when stored.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace data {

template <std::size_t N>
struct CountedString {
  static_assert(N >= 1 && N <= 255);
  static constexpr std::size_t kCapacity = N;

  std::uint8_t length = 0;
  std::array<char, N> chars{};

  std::string_view View() const { return {chars.data(), std::min<std::size_t>(length, N)}; }
  std::string Str() const { return std::string(View()); }
  std::size_t Length() const { return std::min<std::size_t>(length, N); }
  bool Empty() const { return length == 0; }

  // Stores `text` cut to the capacity; the bytes after it keep what they held.
  void Assign(std::string_view text) {
    std::size_t n = std::min(text.size(), N);
    std::copy_n(text.data(), n, chars.data());
    length = static_cast<std::uint8_t>(n);
  }
  // Empties the text by its length byte only.
  void Clear() { length = 0; }
  // Appends blanks while the text is shorter than `target` (at most N).
  void PadRight(std::size_t target) {
    target = std::min(target, N);
    if (length >= target) return;
    std::fill(chars.begin() + length, chars.begin() + target, ' ');
    length = static_cast<std::uint8_t>(target);
  }
};

// A yes/no box: set when its length is not 0, whatever the character.
using BoxMark = CountedString<1>;
inline bool IsSet(const BoxMark& mark) { return mark.length != 0; }

}  // namespace data
