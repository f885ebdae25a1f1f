#include "shell/shell_steps.h"

namespace shell {

void ClearScreen(data::Program& program) {
  platform::Console& console = program.machine.console;
  console.NormVideo();
  console.ClrScr();
}

}  // namespace shell
