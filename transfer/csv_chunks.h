#pragma once
// A CSV text cut, as its bytes come, into pieces that each end where a
// row ends, so that the pieces can be read each by a reader of its own
// (CsvReader::ReadFromRowStart) and give the very rows one reader gives.
// A row ends at a line end outside quotes: after an even number of
// quotes from the piece's start, a quote written twice counting as two.
// In a text with a quote out of place the count may go wrong past that
// quote, but not before it: the piece that holds it is cut no earlier
// than a reader of the whole text would end a row, and its reader finds
// the quote. A line feed after a carriage return is never cut from it.

#include <cstddef>
#include <string>
#include <string_view>

namespace transfer {

class CsvChunker {
 public:
  // Pieces are at least `pieceBytes` long (the last one excepted).
  explicit CsvChunker(std::size_t pieceBytes) : pieceBytes_(pieceBytes) {}

  void Feed(std::string_view bytes);
  // Takes the next piece into `piece`; false while the bytes fed hold no
  // row end at or past `pieceBytes`.
  bool TakePiece(std::string& piece);
  // Takes every byte fed and not yet taken: the last piece, which may
  // end inside a row.
  void TakeRest(std::string& rest);

 private:
  void Scan(std::size_t from);

  const std::size_t pieceBytes_;
  std::string pending_;   // from the start of a row
  std::size_t cut_ = 0;   // just past the last row end in pending_; 0 for none
  bool inQuotes_ = false;  // at the end of pending_
};

}  // namespace transfer
