#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/run_end.h"
#include "platform/stop_signal.h"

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
  struct stat info {};
  if (fstat(fd, &info) != 0 || (info.st_mode & S_IWUSR) == 0) {
    // The data files' rule: a file its owner may not write is read-only,
    // even for a user (root) whom the system would let write it.
    openFailure_ = path + ": read-only";
    close(fd);
    return false;
  }
  regularFile_ = S_ISREG(info.st_mode);
  // A pipe stays non-blocking, so that a write waits in a poll that a stop
  // signal wakes; a device blocks in write (a printer driver need not
  // support poll), and a stop signal interrupts the write.
  if (!S_ISFIFO(info.st_mode)) {
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  }
  fd_ = fd;
  openFailure_.clear();
  return true;
}

void Printer::Write(std::string_view text) { Write(std::span<const std::string_view>(&text, 1)); }

void Printer::Write(std::span<const std::string_view> texts) {
  if (fd_ < 0) FailRun(kErrDeviceWriteFault, ErrorSite::PrinterWrite, "printer not open: " + openFailure_);
  // What is left to write: the rest of texts[first] from `put` on, and
  // the texts after it.
  std::size_t first = 0;
  std::size_t put = 0;
  for (;;) {
    while (first < texts.size() && put == texts[first].size()) {
      ++first;
      put = 0;
    }
    if (first == texts.size()) return;
    EndRunOnStopSignal();
    iovec pieces[kMostPiecesAtOnce];
    int count = 0;
    for (std::size_t i = first; i < texts.size() && count < kMostPiecesAtOnce; ++i, ++count) {
      std::string_view rest = texts[i].substr(i == first ? put : 0);
      pieces[count] = {const_cast<char*>(rest.data()), rest.size()};
    }
    ssize_t n = writev(fd_, pieces, count);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      WaitForStop(fd_, POLLOUT, -1);
      continue;
    }
    if (n <= 0) {
      int error = n < 0 ? errno : ENOSPC;
      // A spool past the file-size limit is as full as a full disk.
      bool full = error == ENOSPC || error == EDQUOT || (regularFile_ && error == EFBIG);
      int number = full ? (regularFile_ ? kErrDiskWrite : kErrDeviceOutOfPaper) : kErrDeviceWriteFault;
      FailRun(number, ErrorSite::PrinterWrite, std::string("printer: ") + std::strerror(error));
    }
    for (auto written = static_cast<std::size_t>(n); written > 0;) {
      std::size_t taken = std::min(written, texts[first].size() - put);
      put += taken;
      written -= taken;
      if (put == texts[first].size() && written > 0) {
        ++first;
        put = 0;
      }
    }
  }
}

void Printer::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace platform
