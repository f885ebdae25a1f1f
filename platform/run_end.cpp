#include "platform/run_end.h"

#include <cerrno>
#include <cstdio>

namespace platform {

RunEnd::RunEnd(int exitCode, std::string text, bool showOnConsole, std::string reason)
    : std::runtime_error(text),
      exitCode_(exitCode),
      text_(std::move(text)),
      showOnConsole_(showOnConsole),
      reason_(std::move(reason)) {}

std::string RuntimeErrorText(int number, ErrorSite site) {
  auto where = static_cast<std::uint32_t>(site);
  char text[48];
  std::snprintf(text, sizeof text, "Runtime error %03d at %04X:%04X.", number,
                static_cast<unsigned>(where >> 16), static_cast<unsigned>(where & 0xFFFF));
  return text;
}

void FailRun(int number, ErrorSite site, std::string reason) {
  throw RunEnd(number, RuntimeErrorText(number, site), true, std::move(reason));
}

int OpenErrorNumber(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
      return kErrFileNotFound;
    case ENOTDIR:
      return kErrPathNotFound;
    case EMFILE:
    case ENFILE:
      return kErrTooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
      return kErrDiskWrite;  // no room for the new file's entry: the disk is full
    default:
      return kErrAccessDenied;
  }
}

}  // namespace platform
