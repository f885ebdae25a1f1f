// The start of a run: printer, opening screen and the file set name.

#include "forms/show_screen.h"
#include "platform/printer.h"
#include "shell/shell_steps.h"

namespace shell {

namespace {
constexpr int kNameColumn = 35;
constexpr int kNameRow = 22;
}  // namespace

void StartUp(data::Program& program) {
  platform::Machine& machine = program.machine;
  machine.console.TakeNormalColoursFromScreen();
  // A printer that cannot be opened is no reason to stop: entry still
  // works, and the first line printed ends the run with error 160.
  machine.printer.Open(platform::kPrinterName);

  ClearScreen(program);
  program.QuitRequested = false;
  program.LeaveW2Menu = false;
  program.Leave1099Menu = false;

  forms::ShowScreen(machine, kOpeningScreenFile, 0);
  machine.console.GotoXY(kNameColumn, kNameRow);
  std::string line = machine.console.ReadLine();
  program.BindFileSet(line.substr(0, data::kFileSetNameLength));
}

}  // namespace shell
