#include "menu/screen_save.h"

#include <cstring>

namespace menu {

SavedScreen SaveScreen(platform::Machine& machine, int x1, int y1, int x2, int y2) {
  SavedScreen saved;
  saved.mark = machine.arena.Top();
  saved.bytes = static_cast<std::uint8_t*>(machine.arena.Allocate(platform::kScreenBytes));
  saved.cursor = machine.console.Cursor();
  std::memcpy(saved.bytes, machine.screen.Bytes(), platform::kScreenBytes);
  machine.console.Window(x1, y1, x2, y2);
  machine.console.ClrScr();
  return saved;
}

void RestoreScreen(platform::Machine& machine, const SavedScreen& saved) {
  std::memcpy(machine.screen.Bytes(), saved.bytes, platform::kScreenBytes);
  machine.screen.Touch();
  machine.arena.Release(saved.mark);
  machine.console.FullWindow();
  machine.console.SetCursor(saved.cursor);
}

}  // namespace menu
