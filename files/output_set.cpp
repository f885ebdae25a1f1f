#include "files/output_set.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "files/record_file.h"
#include "platform/run_end.h"

namespace files {

namespace {

using platform::ErrorSite;
using platform::FailRun;

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "none" : text;
}

// What a failure part-way through a commit leaves.
std::string PartNewText(const std::vector<std::string>& placed, const std::vector<std::string>& notPlaced,
                        const std::vector<std::string>& earlier) {
  return "; the set is part new: new " + Joined(placed) + "; not written " + Joined(notPlaced) +
         "; of an earlier run, still there " + Joined(earlier);
}

std::string BaseName(const std::string& name) {
  auto slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string InFolder(const std::string& folder, std::string_view name) {
  return folder == "." ? std::string(name) : folder + "/" + std::string(name);
}

}  // namespace

OutputSet::OutputSet(std::string folder, std::function<bool(std::string_view)> belongs, FileSteps& steps)
    : folder_(std::move(folder)), steps_(steps) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder_.c_str()), closedir);
  if (!dir) return;  // a folder not there has no earlier set; making a file in it says why
  while (dirent* entry = readdir(dir.get())) {
    if (!belongs(entry->d_name)) continue;
    std::string name = InFolder(folder_, entry->d_name);
    struct stat info;
    if (lstat(name.c_str(), &info) != 0) continue;
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
      FailRun(platform::kErrAccessDenied, ErrorSite::FileCreate,
              name + ": is " + FileKindText(info.st_mode) + ", not a regular file; not replaced");
    }
    earlier_.push_back(name);
  }
  std::sort(earlier_.begin(), earlier_.end());
}

ByteSink& OutputSet::Add(const std::string& name) {
  if (!files_.empty()) files_.back()->Finish();
  files_.push_back(std::make_unique<OutputFile>(name, steps_));
  return *files_.back();
}

std::vector<std::string> OutputSet::Stale() const {
  // All of the set lies in one folder, however its names are spelled: the
  // names are compared without it, sorted once (a set of a million
  // contractors has thirteen thousand files).
  std::vector<std::string> added;
  added.reserve(files_.size());
  for (const std::unique_ptr<OutputFile>& file : files_) added.push_back(BaseName(file->Name()));
  std::sort(added.begin(), added.end());
  std::vector<std::string> stale;
  for (const std::string& name : earlier_) {
    if (!std::binary_search(added.begin(), added.end(), BaseName(name))) stale.push_back(name);
  }
  return stale;
}

std::vector<std::string> OutputSet::Commit() {
  for (const std::unique_ptr<OutputFile>& file : files_) file->Finish();
  std::vector<std::string> placed;
  for (std::size_t i = 0; i < files_.size(); ++i) {
    try {
      files_[i]->PutInPlace();
    } catch (const platform::RunEnd& end) {
      std::vector<std::string> notPlaced;
      for (std::size_t j = i; j < files_.size(); ++j) notPlaced.push_back(files_[j]->Name());
      throw platform::RunEnd(end.ExitCode(), end.Text(), end.ShowOnConsole(),
                             end.Reason() + PartNewText(placed, notPlaced, Stale()));
    }
    placed.push_back(files_[i]->Name());
  }
  std::vector<std::string> removed;
  std::vector<std::string> stale = Stale();
  for (const std::string& name : stale) {
    if (steps_.Unlink(name) != 0 && errno != ENOENT) {
      int saved = errno;
      std::vector<std::string> left(stale.begin() + static_cast<std::ptrdiff_t>(removed.size()), stale.end());
      FailRun(platform::kErrDiskWrite, ErrorSite::FileReplace,
              name + ": " + std::strerror(saved) + PartNewText(placed, {}, left));
    }
    removed.push_back(name);
  }
  // The folders of the renames: the set's, and those that links led to.
  std::vector<std::string> folders = {folder_};
  for (const std::unique_ptr<OutputFile>& file : files_) {
    std::string folder = DirectoryPart(file->Target());
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  for (const std::string& folder : folders) SyncFolderOf(InFolder(folder, "."), steps_);
  return removed;
}

}  // namespace files
