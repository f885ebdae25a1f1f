// The spool file behind a printer that is a regular file: its length and
// cutting it back, so that a failed write leaves only whole forms on it.

#include <sys/stat.h>
#include <unistd.h>

#include "platform/printer.h"

namespace platform {

std::int64_t Printer::SpoolLength() const {
  struct stat info;
  if (!IsSpool() || fstat(fd_, &info) != 0) return -1;
  return static_cast<std::int64_t>(info.st_size);
}

bool Printer::CutSpoolTo(std::int64_t length) {
  if (!IsSpool()) return false;
  return ftruncate(fd_, static_cast<off_t>(length)) == 0;
}

}  // namespace platform
