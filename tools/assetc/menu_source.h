#pragma once
// assets/menus.txt to Menu.Dta: each line that is not a comment becomes
// one menu-file line in code page 437, ended with CR LF.

#include <string>

#include "source_file.h"

namespace assetc {

inline constexpr int kMenuLineLimit = 85;
inline constexpr int kMenuTextLimit = 38;  // the menu width 40 minus 2
inline constexpr int kMenuHeadingLimit = 19;

// The bytes of the menu file, or a SourceError naming the line at fault:
// a line over 85 characters, a heading or item text over 38, a character
// that code page 437 lacks or that would end a line or the file, lines of
// a menu after its block has ended (the program never reads them), a menu
// without items or with more than 19 headings, and menus 001, 002 and 003
// without six, three and three items.
std::string BuildMenuFile(const SourceFile& source);

}  // namespace assetc
