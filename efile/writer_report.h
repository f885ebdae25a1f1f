#pragma once
// Where a writer says, record by record as it builds them, what it wrote
// other than given and what it could not write.

#include <vector>

#include "efile/record_error.h"
#include "efile/text_note.h"

namespace efile {

class WriterReport {
 public:
  virtual ~WriterReport() = default;
  virtual void Note(const TextNote& note) = 0;
  virtual void Error(const RecordError& error) = 0;
};

// Keeps what a writer reports, for a whole file made in memory.
class KeptReport : public WriterReport {
 public:
  void Note(const TextNote& note) override { notes.push_back(note); }
  void Error(const RecordError& error) override { errors.push_back(error); }
  std::vector<TextNote> notes;
  std::vector<RecordError> errors;
};

}  // namespace efile
