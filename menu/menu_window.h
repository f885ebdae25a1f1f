#pragma once
// The pop-up window of a menu: its place on the screen, the frame (headings
// centred above a double rule, a second rule and the hint line below the
// item area), the item rows and the selection bar.

#include <cstdint>
#include <string_view>

#include "menu/menu_file.h"
#include "platform/machine.h"

namespace menu {

inline constexpr std::int16_t kMinimumMenuWidth = 40;
inline constexpr std::uint8_t kMenuAttribute = 112;  // black on light grey
inline constexpr std::uint8_t kBarAttribute = 7;     // light grey on black
inline constexpr std::string_view kMenuHint = "Cursor = Move Up/DN      Enter = Select ";

// The window is width + 1 columns by height + 1 rows; left/right/top/bottom
// are the 0-based screen column and row before its first and its last
// cell, so it covers columns left + 1 .. right + 1, rows top + 1 .. bottom + 1.
struct MenuGeometry {
  std::int16_t width = 0;
  std::int16_t height = 0;
  std::int16_t headingCount = 0;
  std::int16_t left = 0, right = 0, top = 0, bottom = 0;

  std::int16_t ItemRows() const { return static_cast<std::int16_t>(height - headingCount - 2); }
  bool FitsScreen() const;
};

// Raises the height to headingCount + 5 when it is lower, and places the
// window in the middle of the screen. `width` is already at least 40.
MenuGeometry PlaceMenu(std::int16_t width, std::int16_t height, std::int16_t headingCount);

// Clears the window in the menu colours and draws the hint line, the
// headings and both rules.
void DrawMenuFrame(platform::Machine& machine, const MenuGeometry& geometry, const MenuLine* headings);

// Makes the item area the console window (item rows numbered from 1).
void UseItemArea(platform::Machine& machine, const MenuGeometry& geometry);

// Two blanks and the item's text at the start of item row `row`.
void WriteItemRow(platform::Machine& machine, int row, const MenuLine& item);

// Sets the attribute bytes of every cell of item row `row` in display
// memory; character bytes are not touched.
void PaintItemRow(platform::Machine& machine, const MenuGeometry& geometry, int row, std::uint8_t attribute);

}  // namespace menu
