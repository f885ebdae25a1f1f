#include "commands/iris_output_files.h"

#include "files/record_file.h"

namespace commands {

std::function<bool(std::string_view)> IrisFileOf(const std::string& prefix, std::string_view numberMark) {
  auto slash = prefix.rfind('/');
  std::string base = slash == std::string::npos ? prefix : prefix.substr(slash + 1);
  return [base, mark = std::string(numberMark)](std::string_view file_name) {
    for (std::string_view form : {"-NEC-", "-MISC-"}) {
      std::string start = base + std::string(form) + mark;
      if (!file_name.starts_with(start) || !file_name.ends_with(".csv")) continue;
      std::string_view number = file_name.substr(start.size(), file_name.size() - start.size() - 4);
      if (!number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos) return true;
    }
    return false;
  };
}

IrisOutputFiles::IrisOutputFiles(const std::string& fileSetName, std::string prefix)
    : rules_(fileSetName),
      prefix_(std::move(prefix)),
      set_(files::DirectoryPart(prefix_), IrisFileOf(prefix_), CommandFileSteps()) {}

std::string IrisOutputFiles::FileName(efile::IrisForm form, std::size_t number) const {
  return prefix_ + "-" + efile::IrisFileName(form, number) + ".csv";
}

files::ByteSink& IrisOutputFiles::Begin(const std::string&, efile::IrisForm form) {
  held_[IndexOf(form)].clear();
  return sinks_[IndexOf(form)];
}

void IrisOutputFiles::End(const std::string& name, efile::IrisForm form, std::size_t) {
  std::string path = prefix_ + "-" + name + ".csv";
  rules_.Refuse(path);
  set_.Add(path).Put(held_[IndexOf(form)]);
  held_[IndexOf(form)].clear();
}

std::vector<std::string> IrisOutputFiles::Commit() { return set_.Commit(); }

}  // namespace commands
