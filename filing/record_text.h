#pragma once
// The texts of the records as the filings use them: the stored code page
// 437 bytes as UTF-8, without the blanks before and after the text.

#include <cstddef>
#include <string>
#include <string_view>

#include "data/counted_string.h"

namespace filing {

// `bytes` (code page 437) as UTF-8, leading and trailing blanks removed.
std::string TextFromBytes(std::string_view bytes);

template <std::size_t N>
std::string RecordText(const data::CountedString<N>& text) {
  return TextFromBytes(text.View());
}

// The number of characters in a UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);

// Upper-cases the ASCII letters, leaving every other character alone.
std::string UpperAscii(std::string_view text);

}  // namespace filing
