#include "commands/command_output.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "commands/command_line.h"
#include "data/program.h"
#include "files/file_set_lock.h"
#include "filing/profile.h"

namespace commands {

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// What a name's ending makes of it: a data file or backup of some set.
const char* KindOfEnding(const std::string& name) {
  std::string lower = Lower(fs::path(name).filename().string());
  for (const char* ending : {".mpr", ".mpe", ".ctr"}) {
    if (lower.ends_with(ending)) return "the name of a data file";
  }
  if (lower.ends_with(".lck")) return "the name of a file set's lock";
  if (lower.ends_with(".bak")) return "the name of a backup";
  return nullptr;
}

// The file a name leads to, spelled without links or dots where its
// folder exists.
fs::path Spelled(const std::string& name) {
  std::error_code ignored;
  fs::path path = fs::weakly_canonical(fs::absolute(name, ignored), ignored);
  return path.empty() ? fs::path(name) : path;
}

struct OwnFile {
  std::string name;
  const char* what;
};

std::array<OwnFile, 5> OwnFilesOf(const std::string& fileSetName) {
  return {{{fileSetName + data::kEmployerFileSuffix, "its employer file"},
           {fileSetName + data::kEmployeeFileSuffix, "its employee file"},
           {fileSetName + data::kContractorFileSuffix, "its contractor file"},
           {filing::ProfileFileName(fileSetName), "its filing profile"},
           {files::LockFileName(fileSetName), "its lock"}}};
}

[[noreturn]] void Refuse(const std::string& path, const std::string& why) {
  throw CommandFailure(path + ": " + why + "; not written");
}

}  // namespace

OutputRules::OutputRules(const std::string& fileSetName) : fileSetName_(fileSetName) {
  std::error_code ignored;
  cwd_ = fs::current_path(ignored);
  for (const OwnFile& own : OwnFilesOf(fileSetName)) {
    OwnIdentity identity{own.what, Spelled(own.name)};
    struct stat info;
    identity.exists = stat(own.name.c_str(), &info) == 0;
    if (identity.exists) identity.file = {info.st_dev, info.st_ino};
    own_.push_back(std::move(identity));
  }
}

// The target spelled as Spelled does, its folder's spelling kept from the
// output before when it is the same folder.
fs::path OutputRules::SpelledTarget(const std::string& path) {
  fs::path given(path);
  fs::path absolute = given.is_absolute() || cwd_.empty() ? given : cwd_ / given;
  if (absolute.empty() || !absolute.has_filename() || !absolute.is_absolute()) return Spelled(path);
  fs::path folder = absolute.parent_path();
  if (folder != lastFolder_) {
    lastFolder_ = folder;
    lastSpelled_ = Spelled(folder.string());
  }
  return lastSpelled_ / absolute.filename();
}

void OutputRules::Refuse(const std::string& path) {
  files::OutputTarget target = files::ResolveOutputTarget(path);
  fs::path spelled = SpelledTarget(target.path);
  for (const OwnIdentity& own : own_) {
    bool same = spelled == own.spelled ||
                (target.exists && own.exists && own.file == std::pair<dev_t, ino_t>{target.device, target.inode});
    if (same) commands::Refuse(path, "is a file of file set " + fileSetName_ + " (" + own.what + ")");
  }
  for (const std::string& name : {path, target.path}) {
    if (const char* kind = KindOfEnding(name)) commands::Refuse(path, std::string("is ") + kind);
  }
  for (const fs::path& part : spelled.parent_path()) {
    if (part.string().ends_with(".filed")) {
      commands::Refuse(path, "lies in " + part.string() + ", which keeps what was filed");
    }
  }
}

void RefuseFileSetFile(const std::string& fileSetName, const std::string& path) {
  OutputRules(fileSetName).Refuse(path);
}

files::FileSteps& CommandFileSteps() {
  static files::FileSteps steps;
  return steps;
}

std::unique_ptr<files::OutputFile> OpenOutput(const std::string& fileSetName, const std::string& path) {
  RefuseFileSetFile(fileSetName, path);
  return std::make_unique<files::OutputFile>(path, CommandFileSteps());
}

void WriteOutput(const std::string& fileSetName, const std::string& path, std::string_view bytes) {
  std::unique_ptr<files::OutputFile> file = OpenOutput(fileSetName, path);
  file->Put(bytes);
  file->Commit();
}

}  // namespace commands
