#include "files/output_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "files/record_file.h"
#include "platform/run_end.h"

namespace files {

namespace {

using platform::ErrorSite;
using platform::FailRun;

// As many links as the system follows itself.
constexpr int kLinksFollowed = 40;

std::string LinkText(const std::string& path) {
  std::vector<char> text(256);
  for (;;) {
    ssize_t n = readlink(path.c_str(), text.data(), text.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < text.size()) return std::string(text.data(), static_cast<std::size_t>(n));
    text.resize(text.size() * 2);
  }
}

std::string Described(const OutputTarget& target) {
  if (target.path == target.name) return target.name;
  return target.name + " (a link to " + target.path + ")";
}

}  // namespace

std::string FileKindText(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

OutputTarget ResolveOutputTarget(const std::string& name) {
  OutputTarget target;
  target.name = name;
  target.path = name;
  for (int links = 0;; ++links) {
    struct stat info;
    if (lstat(target.path.c_str(), &info) != 0) {
      if (errno == ENOENT) return target;  // a new file, in the folder the name or its last link gives
      int saved = errno;
      FailRun(OpenErrorFor(target.path, saved), ErrorSite::FileCreate, Described(target) + ": " + std::strerror(saved));
    }
    if (S_ISLNK(info.st_mode)) {
      if (links == kLinksFollowed) {
        FailRun(platform::kErrPathNotFound, ErrorSite::FileCreate, Described(target) + ": too many links");
      }
      std::string text = LinkText(target.path);
      if (text.empty()) FailRun(platform::kErrAccessDenied, ErrorSite::FileCreate, Described(target) + ": unreadable link");
      target.path = text.front() == '/' ? text : DirectoryPart(target.path) + "/" + text;
      continue;
    }
    if (!S_ISREG(info.st_mode)) {
      FailRun(platform::kErrAccessDenied, ErrorSite::FileCreate,
              Described(target) + ": is " + FileKindText(info.st_mode) + ", not a regular file; not replaced");
    }
    if ((info.st_mode & S_IWUSR) == 0) {
      FailRun(platform::kErrAccessDenied, ErrorSite::FileCreate, Described(target) + ": read-only");
    }
    target.exists = true;
    target.owner = info.st_uid;
    target.group = info.st_gid;
    target.device = info.st_dev;
    target.inode = info.st_ino;
    return target;
  }
}

}  // namespace files
