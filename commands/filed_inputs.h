#pragma once
// What the commands on what has been filed read first: the entries of
// NAME.filed/ and what the SSA holds from them; an entry that cannot be
// read ends the command (exit 2), naming it.

#include <string>
#include <vector>

#include "efile/efw2_writer.h"
#include "filed/entry_folder.h"
#include "filed/held_w2s.h"

namespace commands {

// Keeps what a writer reports, to print once it has written.
class KeptWriterReport : public efile::WriterReport {
 public:
  void Note(const efile::TextNote& note) override { notes.push_back(note); }
  void Error(const efile::RecordError& error) override { errors.push_back(error); }
  std::vector<efile::TextNote> notes;
  std::vector<efile::RecordError> errors;
};

std::vector<filed::Entry> EntriesOf(const std::string& name);

// `entries` must outlive the result.
filed::HeldW2s HeldOf(const std::string& name, const std::vector<filed::Entry>& entries);

}  // namespace commands
