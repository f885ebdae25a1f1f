#include "filing/record_text.h"

#include <algorithm>

#include "filing/plain_letters.h"
#include "platform/cp437_text.h"

namespace filing {

std::string TextFromBytes(std::string_view bytes) {
  std::string text;
  AssignTextFromBytes(text, bytes);
  return text;
}

void AssignTextFromBytes(std::string& text, std::string_view bytes) {
  // A blank is the same byte in both, and no other byte becomes one: the
  // blanks go before the conversion.
  const char* begin = bytes.data();
  const char* end = begin + bytes.size();
  while (begin < end && *begin == ' ') ++begin;
  while (end > begin && end[-1] == ' ') --end;
  // Printable ASCII is the same in code page 437 and UTF-8.
  if (IsPlainAscii(std::string_view(begin, static_cast<std::size_t>(end - begin)))) {
    text.assign(begin, end);
  } else {
    text = platform::Cp437ToUtf8(std::string_view(begin, static_cast<std::size_t>(end - begin)));
  }
}

StoredText::StoredText(std::string_view bytes) { Convert(bytes); }

void StoredText::Convert(std::string_view bytes) {
  const char* begin = bytes.data();
  const char* end = begin + bytes.size();
  while (begin < end && *begin == ' ') ++begin;
  while (end > begin && end[-1] == ' ') --end;
  view_ = std::string_view(begin, static_cast<std::size_t>(end - begin));
  plain_ = IsPlainAscii(view_);
  if (!plain_) {
    converted_ = platform::Cp437ToUtf8(view_);
    view_ = converted_;
  }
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
