#include "commands/iris_output_files.h"

#include <map>

#include "commands/command_output.h"
#include "files/record_file.h"

namespace commands {

IrisOutputFiles::IrisOutputFiles(const std::string& fileSetName, std::string prefix)
    : rules_(fileSetName), prefix_(std::move(prefix)) {}

std::string IrisOutputFiles::FileName(efile::IrisForm form, std::size_t number) const {
  return prefix_ + "-" + efile::IrisFileName(form, number) + ".csv";
}

files::ByteSink& IrisOutputFiles::Begin(const std::string& name, efile::IrisForm form) {
  std::unique_ptr<files::OutputFile>& file = open_[IndexOf(form)];
  std::string path = prefix_ + "-" + name + ".csv";
  rules_.Refuse(path);
  // The folder's leftovers are cleared with the first file.
  file = std::make_unique<files::OutputFile>(
      path, CommandFileSteps(), begun_++ == 0 ? files::Leftovers::kClear : files::Leftovers::kClearedAlready);
  return *file;
}

void IrisOutputFiles::End(const std::string&, efile::IrisForm form, std::size_t) {
  std::unique_ptr<files::OutputFile>& file = open_[IndexOf(form)];
  file->Finish();
  whole_.push_back(std::move(file));
}

void IrisOutputFiles::Commit() {
  // A file of each folder the files went to (one, unless links lead away).
  std::map<std::string, std::string> folders;
  for (const std::unique_ptr<files::OutputFile>& file : whole_) {
    file->PutInPlace();
    folders.emplace(files::DirectoryPart(file->Target()), file->Target());
  }
  for (const auto& [folder, file] : folders) files::SyncFolderOf(file, CommandFileSteps());
}

}  // namespace commands
