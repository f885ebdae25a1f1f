#pragma once
// NAME.filed/: the record of what has been filed for file set NAME, one
// numbered entry a filing (001-efw2, 002-w2c, ...), each holding the file
// filed, copies of NAME.MPR, NAME.MPE, NAME.CTR and NAME.toml as they were,
// and its note. An entry is made whole or not at all (a temporary folder
// renamed into place) and is never rewritten nor removed. The folder is
// owner-only (0700), its files 0600.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "filed/entry_note.h"
#include "files/output_file.h"

namespace filed {

// A folder or file of the record that cannot be made, read or written; the
// text names it and the reason.
class EntryFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Entry {
  int number = 0;
  std::string folder;  // "ACME.filed/002-w2c"
  EntryNote note;

  // The path of file `name` of the entry.
  std::string Path(std::string_view name) const { return folder + "/" + std::string(name); }
  // The file set name by which the entry's record copies are read
  // ("ACME.filed/002-w2c/ACME"); `set_name` may name a folder too.
  std::string CopiedSet(const std::string& set_name) const;
};

std::string FiledFolderName(const std::string& set_name);

// The entries in number order; none when the folder does not exist.
// Throws EntryDamage for a note that cannot be read, EntryFailure for a
// folder that cannot be read.
std::vector<Entry> ListEntries(const std::string& set_name);

// The next entry, made in a temporary folder beside NAME.filed/ and put
// into place by Keep (NAME.filed/ made then when missing). Until then
// nothing of it is an entry; destroyed without Keep, the temporary folder
// is removed.
class NewEntry {
 public:
  // Throws EntryFailure.
  explicit NewEntry(const std::string& set_name);
  ~NewEntry();
  NewEntry(const NewEntry&) = delete;
  NewEntry& operator=(const NewEntry&) = delete;

  // The file set name by which the copies are read, as Entry::CopiedSet.
  std::string CopiedSet() const;
  // Copies file `name` of the folder into the entry under the same name;
  // a file that does not exist is left out.
  void CopyIn(const std::string& name);
  // Writes `bytes` as the entry's file `name`.
  void Write(const std::string& name, std::string_view bytes);
  // The entry's file `name`, to be written in one pass: whole in the
  // entry once committed, gone if not.
  std::unique_ptr<files::OutputFile> OpenFile(const std::string& name);
  // Writes the note and puts the entry into place under the next number;
  // the kept entry.
  Entry Keep(const EntryNote& note);

 private:
  std::string set_name_;
  std::string record_;  // NAME.filed
  std::string folder_;  // the temporary folder
  bool kept_ = false;
  files::FileSteps steps_;
};

// "NAME.filed/003-w2c: the entry": for messages.
std::string EntryName(const Entry& entry);

}  // namespace filed
