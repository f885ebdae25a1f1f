#pragma once
// The two standard PDF fonts the copies use, Helvetica and Helvetica-Bold
// in WinAnsiEncoding: every PDF reader has them, so no font file goes into
// the document. Their advance widths measure texts for alignment and line
// breaks; texts are WinAnsi bytes (pdf/win_ansi.h).

#include <cstddef>
#include <string_view>

#include "pdf/form_layout.h"

namespace pdf {

// The font's name as a PDF names it: "Helvetica", "Helvetica-Bold".
std::string_view StandardFontName(Weight weight);

// The width of `text` set in `size` points.
float TextWidth(Weight weight, std::string_view text, float size);

// How many bytes from the start of `text` fit in `width` when set in
// `size` points, broken after a blank: up to and with the last blank
// before the text grows too wide, or all of it when it fits. 0 when the
// first word alone is too wide.
std::size_t BytesThatFit(Weight weight, std::string_view text, float width, float size);

}  // namespace pdf
