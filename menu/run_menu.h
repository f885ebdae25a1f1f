#pragma once
// The program's way of offering a choice: one menu of the menu file in a
// pop-up window over the screen, a bar moved with Up and Down, Enter to
// choose. The screen, the cursor, the window and the colours are given
// back as they were; the number of the chosen item is the result.

#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace menu {

// Shows menu `menuNumber` of `fileName` in a window at least `menuWidth`
// (40 or more) by `menuHeight` and puts the chosen item's number, 1 to the
// menu's item count in file order, into `choice`. Num Lock is switched off
// first. A missing file or menu, a menu without items and a window that
// cannot fit the screen end the run (exit code 1) with a message at the
// cursor, before anything is drawn.
void RunMenu(platform::Machine& machine, const std::string& menuNumber, const std::string& fileName,
             std::int16_t menuWidth, std::int16_t menuHeight, std::int16_t& choice);

}  // namespace menu
