#include "shell/shell_steps.h"

namespace shell {

void MissingFileNotice(data::Program& program, const std::string& message, int column) {
  platform::Console& console = program.machine.console;
  ClearScreen(program);
  console.GotoXY(25, 12);
  console.WriteLine(message);
  console.GotoXY(column, 14);
  console.WriteLine("One Moment Please");
  console.Delay(kNoticeMilliseconds);
}

}  // namespace shell
