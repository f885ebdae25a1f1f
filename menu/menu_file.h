#pragma once
// The menu file: a text file of menus, each a block of lines tagged with a
// three-character menu number in columns 1 to 3. "*H*" in columns 4 to 6
// marks a heading (its text from column 7); every other line of the menu
// is an item (its text from column 4). One menu is loaded into a heading
// list and an item ring in dynamic memory, above a mark taken before the
// first node; returning the arena to that mark gives all of it back.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/arena.h"
#include "platform/machine.h"

namespace menu {

inline constexpr const char* kMenuFileName = "Menu.Dta";
inline constexpr const char* kMenuFileNotFound = " Menu file not found.  Abort. ";
inline constexpr const char* kMenuNumberNotFound = " Menu number not found.   Abort. ";
inline constexpr int kMenuLineLimit = 85;
inline constexpr int kMenuNumberLength = 3;

// One heading or item. Trivially destructible: it lives in the arena.
struct MenuLine {
  char chars[kMenuLineLimit];
  std::uint8_t length;
  MenuLine* Next;
  MenuLine* Prev;

  std::string_view Text() const { return {chars, length}; }
};

struct LoadedMenu {
  // Headings in file order, linked by Next; the last Next and every Prev are empty.
  MenuLine* HeadingList = nullptr;
  std::int16_t HeadingCount = 0;
  // Items in file order as a ring: the last item's Next is the first, the
  // first item's Prev is the last; a single item links to itself.
  MenuLine* ItemList = nullptr;
  std::int16_t ItemCount = 0;
  // Every node of the menu lies above this mark.
  platform::Arena::Mark MenuMark = 0;
};

// Loads menu `menuNumber` of `fileName`, every text cut to `menuWidth` - 2
// characters. A file that cannot be opened or is unusable
// (files/asset_file.h), or that holds no line of the
// menu, gets its message written at the cursor (no line end) and ends the
// run with exit code 1. The file is closed on return. Writes nothing on
// the screen otherwise.
LoadedMenu LoadMenu(platform::Machine& machine, const std::string& menuNumber, const std::string& fileName,
                    std::int16_t menuWidth);

}  // namespace menu
