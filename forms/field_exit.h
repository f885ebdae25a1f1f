#pragma once
// How the operator left a field.

#include <cstdint>

namespace forms {

enum FieldExit : std::int16_t {
  ExitDone = 0,    // the field ended with a valid value
  ExitSkip = 1,    // Enter with nothing typed
  ExitBack = 2,    // Backspace with nothing typed
  ExitEscape = 3,  // Esc
  ExitHelp = 4,    // Alt-H
};

}  // namespace forms
