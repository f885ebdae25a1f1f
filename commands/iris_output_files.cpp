#include "commands/iris_output_files.h"

namespace commands {

namespace {

constexpr efile::IrisForm kForms[] = {efile::IrisForm::kNec, efile::IrisForm::kMisc};

}  // namespace

IrisOutputFiles::IrisOutputFiles(std::string prefix, files::FileSteps& steps)
    : prefix_(std::move(prefix)), steps_(steps) {}

IrisOutputFiles::~IrisOutputFiles() {
  if (committed_) return;
  for (efile::IrisForm form : kForms) {
    for (std::size_t number = 1; number <= ended_[IndexOf(form)]; ++number) {
      RemoveTemporary(FileName(form, number), steps_);
    }
  }
}

std::string IrisOutputFiles::FileName(efile::IrisForm form, std::size_t number) const {
  return prefix_ + "-" + efile::IrisFileName(form, number) + ".csv";
}

files::ByteSink& IrisOutputFiles::Begin(const std::string& name, efile::IrisForm form) {
  std::unique_ptr<OutputFile>& file = open_[IndexOf(form)];
  file = std::make_unique<OutputFile>(prefix_ + "-" + name + ".csv", steps_);
  return *file;
}

void IrisOutputFiles::End(const std::string&, efile::IrisForm form, std::size_t) {
  std::unique_ptr<OutputFile>& file = open_[IndexOf(form)];
  file->CloseAndLeave();
  file.reset();
  ++ended_[IndexOf(form)];
}

void IrisOutputFiles::Commit() {
  std::string any;
  for (efile::IrisForm form : kForms) {
    for (std::size_t number = 1; number <= ended_[IndexOf(form)]; ++number) {
      any = FileName(form, number);
      RenameTemporary(any, steps_);
    }
  }
  committed_ = true;
  if (!any.empty()) files::SyncFolderOf(any, steps_);
}

}  // namespace commands
