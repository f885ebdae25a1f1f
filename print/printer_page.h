#pragma once
// The text of printed forms and pages, composed line by line onto the end
// of a text that goes to the printer. Every line ends with carriage return
// and line feed; nothing else that is not text is ever printed (no form
// feed: a form is placed only by its fixed number of lines).

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "print/print_line.h"

namespace print {

inline constexpr std::string_view kLineEnd = "\r\n";
// More than the largest form or page takes.
inline constexpr std::size_t kPageBytes = 2048;

// A text and the 1-based position at which it goes into a PrintLine.
struct Placed {
  std::size_t position;
  std::string_view text;
};

// A piece of a line written as it stands: a run of blanks, then a text.
struct Piece {
  Piece(std::string_view textIn) : text(textIn) {}
  Piece(const std::string& textIn) : text(textIn) {}
  Piece(const char* textIn) : text(textIn) {}
  Piece(std::size_t blanksIn, std::string_view textIn) : blanks(blanksIn), text(textIn) {}

  std::size_t blanks = 0;
  std::string_view text;
};

// A run of `count` blanks.
inline Piece Gap(std::size_t count) { return {count, {}}; }
// `text` right-aligned in `width` columns; a longer text is not cut.
inline Piece RightAligned(std::string_view text, std::size_t width) {
  return {text.size() < width ? width - text.size() : 0, text};
}

class PrinterPage {
 public:
  // Lines go onto the end of `text`.
  explicit PrinterPage(std::string& text) : text_(text) {}

  // `count` lines that are an end of line alone.
  void BlankLines(int count);
  // The line reset to blanks, the texts inserted in the order given, and
  // all of its characters written as one line.
  void Line(PrintLine& line, std::initializer_list<Placed> texts);

  // The pieces written one after the other, each text with its own
  // length, then the end of the line.
  void Pieces(std::initializer_list<Piece> pieces);

  // A text written as it stands, then the end of the line.
  void TextLine(std::string_view text) { Pieces({text}); }

 private:
  std::string& text_;
};

}  // namespace print
