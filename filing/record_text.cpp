#include "filing/record_text.h"

#include <algorithm>

#include "platform/cp437_text.h"

namespace filing {

std::string TextFromBytes(std::string_view bytes) {
  // A blank is the same byte in both, and no other byte becomes one: the
  // blanks go before the conversion.
  auto first = bytes.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  bytes = bytes.substr(first, bytes.find_last_not_of(' ') - first + 1);
  // Printable ASCII is the same in code page 437 and UTF-8.
  if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return byte >= ' ' && byte <= '~'; })) {
    return std::string(bytes);
  }
  return platform::Cp437ToUtf8(bytes);
}

std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (char byte : utf8) {
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace filing
