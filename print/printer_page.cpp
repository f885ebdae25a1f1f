#include "print/printer_page.h"

namespace print {

void PrinterPage::BlankLines(int count) {
  for (int i = 0; i < count; ++i) text_.append(kLineEnd);
}

void PrinterPage::Line(PrintLine& line, std::initializer_list<Placed> texts) {
  line.Reset();
  for (const Placed& placed : texts) line.Insert(placed.text, placed.position);
  text_.append(line.Text());
  text_.append(kLineEnd);
}

void PrinterPage::Pieces(std::initializer_list<Piece> pieces) {
  for (const Piece& piece : pieces) {
    text_.append(piece.blanks, ' ');
    text_.append(piece.text);
  }
  text_.append(kLineEnd);
}

}  // namespace print
