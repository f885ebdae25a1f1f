#include "files/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/output_file.h"
#include "files/record_file.h"
#include "platform/run_end.h"

namespace files {

using platform::FailRun;
using platform::ErrorSite;
using platform::kErrDiskWrite;

int FileSteps::CreateExclusive(const std::string& path) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  // Owner-only whatever the umask: a umask of 0277 would leave it 0400.
  if (fd >= 0) fchmod(fd, 0600);
  return fd;
}

ssize_t FileSteps::Write(int fd, const void* bytes, std::size_t count) { return write(fd, bytes, count); }

int FileSteps::Sync(int fd) { return fsync(fd); }

int FileSteps::Close(int fd) { return close(fd); }

int FileSteps::Rename(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()); }

int FileSteps::Unlink(const std::string& path) { return unlink(path.c_str()); }

int FileSteps::OpenDirectory(const std::string& path) { return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

namespace {

std::string Reason(const std::string& name, int errnoValue) { return name + ": " + std::strerror(errnoValue); }

// Makes the rename itself durable.
void SyncFolder(FileSteps& steps, const std::string& folder) {
  int fd = steps.OpenDirectory(folder);
  if (fd < 0) FailRun(kErrDiskWrite, ErrorSite::FileSync, Reason(folder, errno));
  if (steps.Sync(fd) != 0) {
    int saved = errno;
    steps.Close(fd);
    FailRun(kErrDiskWrite, ErrorSite::FileSync, Reason(folder, saved));
  }
  steps.Close(fd);
}

}  // namespace

void ReplaceFile(const std::string& name, std::span<const std::uint8_t> bytes, FileSteps& steps) {
  OutputFile file(name, steps);
  file.Put({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  file.Commit();
}

void SyncFolderOf(const std::string& name, FileSteps& steps) { SyncFolder(steps, DirectoryPart(name)); }

}  // namespace files
