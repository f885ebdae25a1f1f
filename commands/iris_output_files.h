#pragma once
// The IRIS files of one run, PREFIX-NEC-1.csv, PREFIX-MISC-1.csv, ...,
// each written through its temporary as the writer makes it and synced
// and closed when whole. Commit renames them all over their files and
// syncs the folder once; a run that does not commit removes every
// temporary, so that no file of the prefix changes.

#include <cstddef>
#include <memory>
#include <string>

#include "commands/output_file.h"
#include "efile/iris_writer.h"
#include "files/file_replace.h"

namespace commands {

class IrisOutputFiles : public efile::IrisFileSinks {
 public:
  IrisOutputFiles(std::string prefix, files::FileSteps& steps);
  ~IrisOutputFiles() override;
  IrisOutputFiles(const IrisOutputFiles&) = delete;
  IrisOutputFiles& operator=(const IrisOutputFiles&) = delete;

  files::ByteSink& Begin(const std::string& name, efile::IrisForm form) override;
  void End(const std::string& name, efile::IrisForm form, std::size_t forms) override;

  void Commit();
  // "PREFIX-NEC-1.csv".
  std::string FileName(efile::IrisForm form, std::size_t number) const;

 private:
  static std::size_t IndexOf(efile::IrisForm form) { return form == efile::IrisForm::kNec ? 0 : 1; }

  std::string prefix_;
  files::FileSteps& steps_;
  // The files ended, whose temporaries wait for the commit, and the file
  // being written, per form type.
  std::size_t ended_[2] = {0, 0};
  std::unique_ptr<OutputFile> open_[2];
  bool committed_ = false;
};

}  // namespace commands
