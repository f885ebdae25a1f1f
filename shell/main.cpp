// The year-end returns program on the terminal.

#include "data/program.h"
#include "platform/real_terminal.h"
#include "shell/main_program.h"

int main() {
  return platform::RunOnRealTerminal([](platform::Machine& machine) {
    data::Program program(machine);
    shell::MainProgram(program);
  });
}
