#pragma once
// Code page 437 as the screen shows it: every byte has a glyph, including
// the pictures of the control codes 1 to 31 and 127. Codes 0 and 255 show
// as a blank.

#include <cstdint>

namespace platform {

char32_t Cp437ToUnicode(std::uint8_t code);

}  // namespace platform
