#pragma once
// Texts between the screen's character set and UTF-8: each stored code
// page 437 byte is the Unicode character the screen shows for it.

#include <optional>
#include <string>
#include <string_view>

namespace transfer {

// The UTF-8 form of stored bytes.
std::string StoredToUtf8(std::string_view stored);

// The stored bytes of a UTF-8 text, or, when it cannot be stored, why
// not: a line break, a byte sequence that is no UTF-8, or a character the
// screen's character set lacks (named by its code point).
struct ConvertedText {
  std::optional<std::string> bytes;
  std::string refusal;
};
ConvertedText Utf8ToStored(std::string_view utf8);

}  // namespace transfer
