#pragma once
// Keystroke scripts written as text: ordinary characters stand for
// themselves, named keys go in braces: {Enter} {BS} {Esc} {AltH} {Up}
// {Down} {Left} {Right} {Home} {End} {PgUp} {PgDn} {Ins} {Del} {F1} to
// {F12}, and {#n} for the single code n. "12{BS}3{Enter}" types 1, 2,
// Backspace, 3 and Enter.

#include <string_view>

#include "platform/scripted_terminal.h"

namespace testing_support {

// Appends the keys of `script` to the terminal's script. An unknown name
// in braces is a fault of the test and throws std::invalid_argument.
void TypeKeys(platform::ScriptedTerminal& terminal, std::string_view script);

}  // namespace testing_support
