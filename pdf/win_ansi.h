#pragma once
// The standard PDF fonts take their texts in WinAnsiEncoding, one byte a
// character. Texts of the forms are UTF-8; a character the encoding
// lacks prints as '?', so nothing is silently dropped.

#include <string>
#include <string_view>

namespace pdf {

std::string ToWinAnsi(std::string_view utf8);

}  // namespace pdf
