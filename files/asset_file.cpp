#include "files/asset_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace files {

int OpenAsset(const std::string& name, std::string& reason) {
  struct stat info {};
  reason.clear();
  if (stat(name.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) == 0) {
    reason = name + ": its owner may not write it (the program opens it for reading and writing)";
    return -1;
  }
  // Non-blocking, so that a named pipe or a device cannot hold the open.
  int fd = open(name.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    int saved = errno;
    reason = saved == ENOENT ? name + ": no such file in this folder; run `yearend init` in this folder first"
                             : name + ": " + std::strerror(saved);
    return -1;
  }
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    reason = name + ": not a regular file";
  } else if (info.st_size > kAssetByteLimit) {
    reason = name + ": larger than " + std::to_string(kAssetByteLimit) + " bytes";
  } else {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
  }
  close(fd);
  return -1;
}

}  // namespace files
