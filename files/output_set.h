#pragma once
// Files replaced together as one set, such as the IRIS files of a prefix
// (PREFIX-NEC-1.csv, PREFIX-NEC-2.csv, PREFIX-MISC-1.csv): after a run
// exactly the new set is there, and no file of an earlier, larger run is
// left to be taken for a new one.
//
// Each new file is written as it is made (an OutputFile, a ByteSink) and
// finished before the next one starts; nothing replaces an old file before
// Commit(). Commit() puts the new files in place one by one, then removes
// the earlier files the new set lacks, and syncs the folder. A failure
// before Commit() leaves the old set as it was (the temporaries removed); a
// failure inside it ends the run with a reason that says which files are
// new, which are not, and which earlier ones are still there.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/output_file.h"

namespace files {

class OutputSet {
 public:
  // The set in `folder`; `belongs` tells the names (without the folder)
  // of the set's files, an earlier run's included. An earlier file that is
  // not a regular file or a link ends the run with 5 before anything is
  // written.
  OutputSet(std::string folder, std::function<bool(std::string_view)> belongs, FileSteps& steps);

  // A new file of the set, `name` given with the folder; the file added
  // before is finished first. The sink is valid until the next Add.
  ByteSink& Add(const std::string& name);

  // Puts the new files in place and removes the earlier ones the set no
  // longer has; returns the names of those removed.
  std::vector<std::string> Commit();

  // The earlier files (with the folder) that Commit() will remove.
  std::vector<std::string> Stale() const;

 private:
  std::string folder_;
  FileSteps& steps_;
  std::vector<std::string> earlier_;
  std::vector<std::unique_ptr<OutputFile>> files_;
};

}  // namespace files
