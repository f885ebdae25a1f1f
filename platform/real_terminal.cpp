#include "platform/real_terminal.h"

#include <cstdio>

namespace platform {

int RunOnRealTerminal(const std::function<void(Machine&)>&) {
  std::fprintf(stderr, "the terminal is not built yet\n");
  return 1;
}

}  // namespace platform
