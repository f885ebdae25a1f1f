#include "filed/entry_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "filed/entry_note.h"

namespace filed {

namespace {

constexpr const char* kNoteName = "note.toml";

[[noreturn]] void Failed(const std::string& path, const std::string& what, int error) {
  throw EntryFailure(path + ": " + what + ": " + std::strerror(error));
}

void SyncPath(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Failed(path, "cannot be opened", errno);
  if (::fsync(fd) != 0) {
    int error = errno;
    ::close(fd);
    Failed(path, "cannot be synced", error);
  }
  ::close(fd);
}

void WriteNew(const std::string& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) Failed(path, "cannot be created", errno);
  while (!bytes.empty()) {
    ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      int error = count < 0 ? errno : EIO;
      ::close(fd);
      Failed(path, "cannot be written", error);
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) Failed(path, "cannot be written", errno);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Failed(path, "cannot be read", errno);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The number of an entry's folder name ("003-w2c"), or 0 for any other name.
int EntryNumber(std::string_view name) {
  std::size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos) return 0;
  int number = 0;
  for (char c : name.substr(0, dash)) {
    if (c < '0' || c > '9' || number > 99'999) return 0;
    number = number * 10 + (c - '0');
  }
  return KindNamed(name.substr(dash + 1)) ? number : 0;
}

std::string EntryFolderName(int number, EntryKind kind) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", number);
  return std::string(digits) + "-" + std::string(KindName(kind));
}

std::string BaseName(const std::string& set_name) {
  return std::filesystem::path(set_name).filename().string();
}

}  // namespace

std::string Entry::CopiedSet(const std::string& set_name) const { return Path(BaseName(set_name)); }

std::string NewEntry::CopiedSet() const { return folder_ + "/" + BaseName(set_name_); }

std::string FiledFolderName(const std::string& set_name) { return set_name + ".filed"; }

std::vector<Entry> ListEntries(const std::string& set_name) {
  std::string record = FiledFolderName(set_name);
  std::vector<Entry> entries;
  DIR* dir = ::opendir(record.c_str());
  if (dir == nullptr) {
    if (errno == ENOENT) return entries;
    Failed(record, "cannot be read", errno);
  }
  while (dirent* item = ::readdir(dir)) {
    int number = EntryNumber(item->d_name);
    if (number == 0) continue;
    Entry entry;
    entry.number = number;
    entry.folder = record + "/" + item->d_name;
    entries.push_back(std::move(entry));
  }
  ::closedir(dir);
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.number < b.number; });
  for (Entry& entry : entries) {
    std::string note = entry.Path(kNoteName);
    std::error_code missing;
    if (!std::filesystem::exists(note, missing)) throw EntryDamage(note + ": no such file");
    entry.note = ParseNote(ReadAll(note), note);
  }
  return entries;
}

NewEntry::NewEntry(const std::string& set_name) : set_name_(set_name), record_(FiledFolderName(set_name)) {
  // Beside NAME.filed/ (on its file system, so that the rename into it
  // stays one step), so that an entry given up leaves nothing in it.
  std::string pattern = record_ + ".new-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) Failed(pattern, "no temporary folder can be made", errno);
  folder_ = pattern;
}

NewEntry::~NewEntry() {
  if (kept_) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void NewEntry::CopyIn(const std::string& name) {
  std::error_code missing;
  if (!std::filesystem::exists(name, missing)) return;
  WriteNew(folder_ + "/" + std::filesystem::path(name).filename().string(), ReadAll(name));
}

void NewEntry::Write(const std::string& name, std::string_view bytes) { WriteNew(folder_ + "/" + name, bytes); }

std::unique_ptr<files::OutputFile> NewEntry::OpenFile(const std::string& name) {
  return std::make_unique<files::OutputFile>(folder_ + "/" + name, steps_);
}

Entry NewEntry::Keep(const EntryNote& note) {
  WriteNew(folder_ + "/" + kNoteName, NoteText(note));
  SyncPath(folder_);
  if (::mkdir(record_.c_str(), 0700) == 0) {
    std::string parent = std::filesystem::path(record_).parent_path().string();
    SyncPath(parent.empty() ? "." : parent);
  } else if (errno != EEXIST) {
    Failed(record_, "cannot be made", errno);
  }
  struct stat info {};
  if (::stat(record_.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) throw EntryFailure(record_ + ": not a folder");
  // Another session may keep an entry at the same moment: the next number
  // is taken again when the one chosen has just been used.
  for (int attempt = 0; attempt < 5; ++attempt) {
    std::vector<Entry> entries = ListEntries(set_name_);
    int number = entries.empty() ? 1 : entries.back().number + 1;
    std::string target = record_ + "/" + EntryFolderName(number, note.kind);
    if (::renameat2(AT_FDCWD, folder_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
      kept_ = true;
      SyncPath(record_);
      return {number, target, note};
    }
    if (errno != EEXIST && errno != ENOTEMPTY) Failed(target, "the entry cannot be put in place", errno);
  }
  throw EntryFailure(record_ + ": no free entry number after five tries");
}

std::string EntryName(const Entry& entry) { return entry.folder; }

}  // namespace filed
