#pragma once
// Texts between UTF-8 and code page 437, the screen's character set in
// which the records store their texts: each stored byte is the Unicode
// character the screen shows for it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Appends the UTF-8 bytes of `glyph`.
void AppendUtf8(std::string& out, char32_t glyph);

// The character whose UTF-8 sequence starts at `text[at]`, moving `at` past
// it; nothing, with `at` left where it was, for a sequence that is
// malformed, cut short, overlong, a surrogate or past U+10FFFF.
std::optional<char32_t> NextUtf8Character(std::string_view text, std::size_t& at);

// Stored code page 437 bytes as UTF-8.
std::string Cp437ToUtf8(std::string_view bytes);

}  // namespace platform
