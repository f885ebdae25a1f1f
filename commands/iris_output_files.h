#pragma once
// The IRIS files of one run, PREFIX-NEC-1.csv, PREFIX-MISC-1.csv, ...,
// each an output file of the command (the output rules applied) written
// through its temporary as the writer makes it, and synced and closed
// when whole. Commit puts them all in place and syncs their folder once;
// a run that does not commit removes every temporary, so that no file of
// the prefix changes.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "commands/command_output.h"
#include "efile/iris_writer.h"
#include "files/output_file.h"

namespace commands {

class IrisOutputFiles : public efile::IrisFileSinks {
 public:
  // The files of a command on file set `fileSetName`.
  IrisOutputFiles(const std::string& fileSetName, std::string prefix);

  files::ByteSink& Begin(const std::string& name, efile::IrisForm form) override;
  void End(const std::string& name, efile::IrisForm form, std::size_t forms) override;

  void Commit();
  // "PREFIX-NEC-1.csv".
  std::string FileName(efile::IrisForm form, std::size_t number) const;

 private:
  static std::size_t IndexOf(efile::IrisForm form) { return form == efile::IrisForm::kNec ? 0 : 1; }

  OutputRules rules_;
  std::string prefix_;
  // The file being written of each form type, and those whole, whose
  // temporaries wait for the commit.
  std::unique_ptr<files::OutputFile> open_[2];
  std::vector<std::unique_ptr<files::OutputFile>> whole_;
  std::size_t begun_ = 0;
};

}  // namespace commands
