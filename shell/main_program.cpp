#include "shell/main_program.h"

#include "shell/shell_steps.h"

namespace shell {

void MainProgram(data::Program& program) {
  StartUp(program);
  RunMainLoop(program);
  ClearScreen(program);
}

}  // namespace shell
