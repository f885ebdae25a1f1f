#include "transfer/csv_chunks.h"

#include <cstring>

namespace transfer {

namespace {

const char* LastOf(const char* bytes, std::size_t count, char c) {
  return static_cast<const char*>(memrchr(bytes, c, count));
}

}  // namespace

void CsvChunker::Feed(std::string_view bytes) {
  if (bytes.empty()) return;
  std::size_t from = pending_.size();
  pending_.append(bytes);
  Scan(from);
}

// Finds the last row end among the bytes from `from`. A carriage return
// ends a row there only when the byte after it is known to be no line
// feed; the one just before `from` is judged now.
void CsvChunker::Scan(std::size_t from) {
  const char* bytes = pending_.data();
  const std::size_t end = pending_.size();
  if (from > 0 && !inQuotes_ && bytes[from - 1] == '\r' && bytes[from] != '\n') cut_ = from;
  if (!std::memchr(bytes + from, '"', end - from)) {
    // No quote, as in most texts: the last line end is the last row end.
    if (inQuotes_) return;
    const char* lineFeed = LastOf(bytes + from, end - from, '\n');
    const char* carriageReturn = LastOf(bytes + from, end - from - 1, '\r');
    const char* last = !lineFeed || (carriageReturn && carriageReturn > lineFeed) ? carriageReturn : lineFeed;
    if (last) cut_ = static_cast<std::size_t>(last - bytes) + 1;
    return;
  }
  for (std::size_t at = from; at < end; ++at) {
    char c = bytes[at];
    if (c == '"') {
      inQuotes_ = !inQuotes_;
    } else if (!inQuotes_ && (c == '\n' || (c == '\r' && at + 1 < end && bytes[at + 1] != '\n'))) {
      cut_ = at + 1;
    }
  }
}

bool CsvChunker::TakePiece(std::string& piece) {
  if (cut_ < pieceBytes_ || cut_ == 0) return false;
  // The piece keeps the bytes; the few after the cut are copied back.
  std::swap(piece, pending_);
  pending_.assign(piece, cut_);
  piece.resize(cut_);
  cut_ = 0;
  return true;
}

void CsvChunker::TakeRest(std::string& rest) {
  rest = std::move(pending_);
  pending_.clear();
  cut_ = 0;
  inQuotes_ = false;
}

}  // namespace transfer
