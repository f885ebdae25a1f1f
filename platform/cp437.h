#pragma once
// Code page 437, the screen's character set, to Unicode and back.

#include <cstdint>
#include <optional>

namespace platform {

// The glyph of a screen character; 0 and 255 show as a blank.
char32_t Cp437ToUnicode(std::uint8_t code);
// The screen character of a glyph, when code page 437 has it.
std::optional<std::uint8_t> UnicodeToCp437(char32_t glyph);

}  // namespace platform
