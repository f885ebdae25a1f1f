// The year-end returns program: the interactive program on the terminal
// when started without arguments, a companion command otherwise.

#include "commands/command_line.h"
#include "data/program.h"
#include "platform/real_terminal.h"
#include "shell/main_program.h"

int main(int argc, char** argv) {
  if (argc > 1) return commands::RunCommandLine(argc, argv);
  return platform::RunOnRealTerminal([](platform::Machine& machine) {
    data::Program program(machine);
    shell::MainProgram(program);
  });
}
