#include "shell/main_program.h"

namespace shell {

void MainProgram(data::Program& program) { program.machine.console.ClrScr(); }

}  // namespace shell
