#include "files/read_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace files {

namespace {

// Reads from `fd` to its end into `bytes`; the errno of a failure, or 0.
int ReadToEnd(int fd, std::vector<std::uint8_t>& bytes) {
  struct stat info;
  if (fstat(fd, &info) != 0) return errno;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t chunk[1 << 16];
  for (;;) {
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
}

}  // namespace

FileContents ReadWholeFileReadOnly(const std::string& name) {
  FileContents contents;
  int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    contents.found = errno != ENOENT;
    contents.error = contents.found ? errno : 0;
    return contents;
  }
  contents.found = true;
  contents.error = ReadToEnd(fd, contents.bytes);
  close(fd);
  if (contents.error != 0) contents.bytes.clear();
  return contents;
}

}  // namespace files
