#include "files/temporary_name.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>

#include "files/record_file.h"

namespace files {

namespace {

constexpr std::string_view kMark = ".yearend-";
constexpr std::string_view kEnd = ".tmp";
// Room kept for the mark, a process id and the random part.
constexpr std::size_t kSuffixRoom = 40;

std::uint64_t RandomBits() {
  std::uint64_t bits = 0;
  if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bits)) return bits;
  static std::atomic<std::uint64_t> counter{0};
  auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return now * 0x9E3779B97F4A7C15ull + counter++;
}

std::string BaseName(const std::string& name) {
  auto slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string FolderPrefix(const std::string& name) {
  auto slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool AllHex(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool ProcessAlive(pid_t pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

// True when no process holds a lock on the file (so none writes it).
bool Unlocked(int folder, const char* name) {
  int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  bool unlocked = flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return unlocked;
}

}  // namespace

std::string TemporaryNameFor(const std::string& target) {
  char suffix[64];
  std::snprintf(suffix, sizeof suffix, "yearend-%ld-%012llx.tmp", static_cast<long>(getpid()),
                static_cast<unsigned long long>(RandomBits() & 0xFFFFFFFFFFFFull));
  std::string base = BaseName(target);
  // A name too long for the folder gets the bare suffix.
  if (base.size() + kSuffixRoom > NAME_MAX) return FolderPrefix(target) + "." + suffix;
  return FolderPrefix(target) + base + "." + suffix;
}

std::optional<pid_t> TemporaryOwner(std::string_view fileName) {
  if (!fileName.ends_with(kEnd)) return std::nullopt;
  std::size_t mark = fileName.rfind(kMark);
  if (mark == std::string_view::npos) return std::nullopt;
  std::string_view rest = fileName.substr(mark + kMark.size());
  rest.remove_suffix(kEnd.size());
  std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  std::string_view pid = rest.substr(0, dash);
  if (!AllDigits(pid) || pid.size() > 9 || !AllHex(rest.substr(dash + 1))) return std::nullopt;
  return static_cast<pid_t>(std::stol(std::string(pid)));
}

std::vector<std::string> TemporariesOf(const std::string& target) {
  std::vector<std::string> found;
  std::string prefix = BaseName(target) + std::string(kMark);
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(DirectoryPart(target).c_str()), closedir);
  if (!dir) return found;
  while (dirent* entry = readdir(dir.get())) {
    std::string_view name = entry->d_name;
    if (name.starts_with(prefix) && TemporaryOwner(name)) found.push_back(FolderPrefix(target) + std::string(name));
  }
  return found;
}

int RemoveLeftoverTemporaries(const std::string& folder) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  if (!dir) return 0;
  int removed = 0;
  while (dirent* entry = readdir(dir.get())) {
    std::optional<pid_t> owner = TemporaryOwner(entry->d_name);
    if (!owner || *owner == getpid() || ProcessAlive(*owner)) continue;
    if (!Unlocked(dirfd(dir.get()), entry->d_name)) continue;
    if (unlinkat(dirfd(dir.get()), entry->d_name, 0) == 0) ++removed;
  }
  return removed;
}

}  // namespace files
