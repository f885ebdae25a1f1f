#pragma once
// UTF-8 source text as code page 437 characters, one byte a character.

#include <string>
#include <string_view>
#include <vector>

namespace assetc {

// The code points of a UTF-8 text; throws std::invalid_argument for bytes
// that are not UTF-8.
std::vector<char32_t> DecodeUtf8(std::string_view text);

// The code page 437 bytes of the code points; throws std::invalid_argument
// naming the first character (and its 1-based column) that code page 437
// lacks.
std::string ToCp437(const std::vector<char32_t>& glyphs);

}  // namespace assetc
