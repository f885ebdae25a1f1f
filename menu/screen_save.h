#pragma once
// The screen under a pop-up window: a copy of the whole screen buffer and
// the cursor, kept in dynamic memory while the window is shown.

#include <cstdint>

#include "platform/arena.h"
#include "platform/machine.h"

namespace menu {

struct SavedScreen {
  platform::Arena::Mark mark = 0;  // where the copy starts; given back on restore
  std::uint8_t* bytes = nullptr;   // kScreenBytes of display memory
  platform::CursorPosition cursor;
};

// Copies the screen and the cursor into 4000 bytes of dynamic memory, then
// sets the console window to columns x1..x2, rows y1..y2 and clears it in
// the current colours.
SavedScreen SaveScreen(platform::Machine& machine, int x1, int y1, int x2, int y2);

// Puts the saved screen back, gives its memory back, sets the window to
// the whole screen and the cursor where it was.
void RestoreScreen(platform::Machine& machine, const SavedScreen& saved);

}  // namespace menu
