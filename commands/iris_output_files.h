#pragma once
// The IRIS files of one run, PREFIX-NEC-1.csv, PREFIX-MISC-1.csv, ...:
// each file's rows held until it is whole (at most 100 forms), then
// written as a file of the prefix's set (files::OutputSet, the output
// rules applied to each). Commit puts the new set in place and removes
// the files of an earlier, larger run; a run that does not commit leaves
// every file of the prefix as it was.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_output.h"
#include "efile/iris_writer.h"
#include "files/output_set.h"

namespace commands {

// The names of the IRIS files of `prefix` in its folder, of any run:
// PREFIX-NEC-N.csv and PREFIX-MISC-N.csv; with a `numberMark` "C", the
// new originals of a correction, PREFIX-NEC-CN.csv and PREFIX-MISC-CN.csv.
std::function<bool(std::string_view)> IrisFileOf(const std::string& prefix, std::string_view numberMark = "");

class IrisOutputFiles : public efile::IrisFileSinks {
 public:
  // The files of a command on file set `fileSetName`.
  IrisOutputFiles(const std::string& fileSetName, std::string prefix);

  files::ByteSink& Begin(const std::string& name, efile::IrisForm form) override;
  void End(const std::string& name, efile::IrisForm form, std::size_t forms) override;

  // The names of the earlier files removed.
  std::vector<std::string> Commit();
  // "PREFIX-NEC-1.csv".
  std::string FileName(efile::IrisForm form, std::size_t number) const;

 private:
  static std::size_t IndexOf(efile::IrisForm form) { return form == efile::IrisForm::kNec ? 0 : 1; }

  OutputRules rules_;
  std::string prefix_;
  files::OutputSet set_;
  // The rows of the file being made of each form type.
  std::string held_[2];
  files::StringSink sinks_[2] = {files::StringSink(held_[0]), files::StringSink(held_[1])};
};

}  // namespace commands
