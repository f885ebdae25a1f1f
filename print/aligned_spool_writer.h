#pragma once
// The batches of an all-forms run written to a spool file so that every
// write but the last ends at a multiple of kSpoolAlignment bytes into the
// file: what a batch holds past the last such offset is held back and goes
// first into the next write. A file system caches a file in blocks of its
// offsets (ext4 in folios of up to megabytes), and a write that starts or
// ends inside one costs it smaller blocks and more bookkeeping; batches of
// whole forms would make every write do so (8% more time on ext4 here).
//
// The spool still keeps only whole pages: a write that fails leaves the
// spool cut back to the end of the last page written whole, which may lie
// in an earlier write, when the bytes held back were the rest of its page.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/printer.h"
#include "print/page_text.h"

namespace print {

inline constexpr std::int64_t kSpoolAlignment = 64 * 1024;

class AlignedSpoolWriter {
 public:
  explicit AlignedSpoolWriter(platform::Printer& printer) : printer_(printer) {}

  // Writes the bytes held back and the texts of `parts` in turn, up to the
  // last multiple of kSpoolAlignment of the spool's length, and holds back
  // the rest; or ends the run with the write that fails (see above). The
  // last page end of each part is its end.
  void Write(std::span<const PageText> parts);
  // Writes what is held back, the same way.
  void Flush();

 private:
  // Writes the held bytes and `parts`, all of them or up to the alignment.
  void WriteHeldAnd(std::span<const PageText> parts, bool all);
  // Holds back the bytes of `texts` from `from` on (texts[0] is held_).
  void HoldFrom(std::int64_t from);
  // Cuts the spool back after a failed write that started at `start`.
  void CutBackToWholePages(std::int64_t start);

  platform::Printer& printer_;
  PageText held_;
  // The held bytes and the parts of the write being made.
  std::vector<const PageText*> texts_;
  // The spool's length at the end of the last page written whole; -1
  // before the first write, or when the spool's length cannot be told.
  std::int64_t wholeEnd_ = -1;
};

}  // namespace print
