#include "platform/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/run_end.h"

namespace platform {

Printer::~Printer() { Close(); }

bool Printer::Open(const std::string& path) {
  Close();
  // Non-blocking so that a named pipe nobody reads does not hang the start.
  int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
  if (fd < 0) {
    openFailure_ = path + ": " + std::strerror(errno);
    return false;
  }
  int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  struct stat info;
  regularFile_ = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  fd_ = fd;
  openFailure_.clear();
  return true;
}

void Printer::Write(std::string_view text) {
  if (fd_ < 0) FailRun(kErrDeviceWriteFault, ErrorSite::PrinterWrite, "printer not open: " + openFailure_);
  std::size_t put = 0;
  while (put < text.size()) {
    ssize_t n = write(fd_, text.data() + put, text.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int error = n < 0 ? errno : ENOSPC;
      bool full = error == ENOSPC || error == EDQUOT;
      int number = full ? (regularFile_ ? kErrDiskWrite : kErrDeviceOutOfPaper) : kErrDeviceWriteFault;
      FailRun(number, ErrorSite::PrinterWrite, std::string("printer: ") + std::strerror(error));
    }
    put += static_cast<std::size_t>(n);
  }
}

void Printer::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace platform
