#pragma once
// The cross-reference table of a PDF written in one pass: where each
// object starts, by object number, kept until the end of the file. The
// numbers given out last stay in memory; older ones go to an unnamed
// temporary file, so that the table of any number of pages takes the
// same memory. A small document never needs the file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/byte_sink.h"
#include "files/scratch_file.h"

namespace pdf {

class CrossReference {
 public:
  // `scratchFolder` is where the temporary file is made when needed;
  // `entriesInMemory` how many of the latest entries are held.
  explicit CrossReference(std::string scratchFolder, std::size_t entriesInMemory = 1 << 16);

  // A new object number, from 1 on.
  int Reserve();
  // Object `number` (reserved before) starts at byte `offset`.
  void Place(int number, std::uint64_t offset);
  // One more than the highest number given.
  int Size() const { return next_; }
  // Writes the table ("xref" to the last entry); an object reserved but
  // never placed is written as a free entry.
  void Write(files::ByteSink& sink);

 private:
  void SpillWindow();
  files::ScratchFile& Spill();

  std::string scratchFolder_;
  std::size_t entriesInMemory_;
  int next_ = 1;
  int windowStart_ = 1;                 // the number of window_[0]
  std::vector<std::uint64_t> window_;   // offsets of windowStart_ on
  std::optional<files::ScratchFile> spill_;  // 8 bytes a number, at number * 8
};

}  // namespace pdf
