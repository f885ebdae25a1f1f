#include "menu/menu_file.h"
#include "menu/run_menu.h"
#include "shell/shell_steps.h"

namespace shell {

namespace {

void ActOnMainChoice(data::Program& program) {
  switch (program.MainChoice) {
    case 1:
      PrepareEmployerEntry(program);
      break;
    case 2:
      PrepareEmployeeEntry(program);
      break;
    case 3:
      PrepareContractorEntry(program);
      break;
    case 4:
      RunW2PrintingMenu(program);
      break;
    case 5:
      Run1099PrintingMenu(program);
      break;
    case 6:
      program.QuitRequested = true;
      break;
    default:
      break;  // a longer menu's extra items show the menu again
  }
}

}  // namespace

void RunMainLoop(data::Program& program) {
  while (!program.QuitRequested) {
    program.MenuNumber = kMainMenu;
    menu::RunMenu(program.machine, program.MenuNumber, menu::kMenuFileName, kMenuWidth, kMenuHeight,
                  program.MainChoice);
    ActOnMainChoice(program);
  }
}

}  // namespace shell
