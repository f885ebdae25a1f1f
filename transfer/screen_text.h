#pragma once
// UTF-8 texts of an import as the screen's character set stores them.

#include <optional>
#include <string>
#include <string_view>

namespace transfer {

// The stored bytes of a UTF-8 text, or, when it cannot be stored, why
// not: a line break, a byte sequence that is no UTF-8, or a character the
// screen's character set lacks (named by its code point).
struct ConvertedText {
  std::optional<std::string> bytes;
  std::string refusal;
};
ConvertedText Utf8ToStored(std::string_view utf8);

}  // namespace transfer
