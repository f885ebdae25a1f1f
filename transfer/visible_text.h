#pragma once
// Text from a file, made safe to show on a terminal in a message: control
// characters (escape sequences among them) and bytes that are no UTF-8
// are written as escapes (\e, \t, \r, \n, \xNN, \u{9B}), so a hostile
// value can neither move the cursor nor change the terminal; every other
// character stays as it is.

#include <string>
#include <string_view>

namespace transfer {

std::string VisibleText(std::string_view text);

}  // namespace transfer
