#include "menu/menu_line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/run_end.h"

namespace menu {

namespace {
constexpr int kCarriageReturn = 13;
constexpr int kLineFeed = 10;
constexpr int kEndOfFileMark = 26;
}  // namespace

int MenuLineReader::Peek() {
  if (next_ < filled_) return buffer_[next_];
  if (physicalEnd_) return -1;
  for (;;) {
    ssize_t n = read(fd_, buffer_, sizeof buffer_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) platform::FailRun(platform::kErrDiskRead, platform::ErrorSite::FileRead, name_ + ": " + std::strerror(errno));
    next_ = 0;
    filled_ = static_cast<std::size_t>(n);
    if (n == 0) {
      physicalEnd_ = true;
      return -1;
    }
    return buffer_[0];
  }
}

bool MenuLineReader::AtEnd() {
  int next = Peek();
  return next < 0 || next == kEndOfFileMark;
}

std::string MenuLineReader::NextLine(std::size_t limit) {
  std::string line;
  while (!AtEnd()) {
    int byte = Peek();
    Take();
    if (byte == kCarriageReturn) {
      if (Peek() == kLineFeed) Take();
      break;
    }
    if (line.size() < limit) line.push_back(static_cast<char>(byte));
  }
  return line;
}

}  // namespace menu
