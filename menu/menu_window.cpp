#include "menu/menu_window.h"

#include <algorithm>

#include "platform/screen_buffer.h"

namespace menu {

namespace {

constexpr char kDoubleRule = static_cast<char>(205);

void DrawRule(platform::Machine& machine, const MenuGeometry& geometry, int row) {
  machine.console.GotoXY(1, row);
  for (int i = 0; i <= geometry.width; ++i) machine.console.Write(kDoubleRule);
}

// The hint fills the bottom row exactly at width 40; written through the
// console, its last cell would scroll the window, so its cells are put
// into the screen directly.
void DrawHint(platform::Machine& machine, const MenuGeometry& geometry) {
  int pad = std::max(1, (geometry.width - kMinimumMenuWidth) / 2);
  int row = geometry.bottom + 1;
  int lastColumn = geometry.right + 1;
  int column = geometry.left + 1 + pad;
  for (char c : kMenuHint) {
    if (column > lastColumn) break;
    machine.screen.SetCell(column++, row, static_cast<std::uint8_t>(c), machine.console.TextAttr());
  }
}

}  // namespace

bool MenuGeometry::FitsScreen() const {
  return left >= 0 && top >= 0 && right + 1 <= platform::kScreenColumns && bottom + 1 <= platform::kScreenRows;
}

MenuGeometry PlaceMenu(std::int16_t width, std::int16_t height, std::int16_t headingCount) {
  MenuGeometry geometry;
  geometry.width = width;
  geometry.height = std::max<std::int16_t>(height, static_cast<std::int16_t>(headingCount + 5));
  geometry.headingCount = headingCount;
  geometry.left = static_cast<std::int16_t>((platform::kScreenColumns - geometry.width) / 2);
  geometry.right = static_cast<std::int16_t>(geometry.left + geometry.width);
  geometry.top = static_cast<std::int16_t>((platform::kScreenRows - geometry.height) / 2);
  geometry.bottom = static_cast<std::int16_t>(geometry.top + geometry.height);
  return geometry;
}

void DrawMenuFrame(platform::Machine& machine, const MenuGeometry& geometry, const MenuLine* headings) {
  platform::Console& console = machine.console;
  console.Window(geometry.left + 1, geometry.top + 1, geometry.right + 1, geometry.bottom + 1);
  console.SetTextAttr(kMenuAttribute);
  console.ClrScr();
  DrawHint(machine, geometry);
  int row = 1;
  for (const MenuLine* heading = headings; heading != nullptr; heading = heading->Next, ++row) {
    console.GotoXY((geometry.width - heading->length) / 2 + 1, row);
    console.Write(heading->Text());
  }
  DrawRule(machine, geometry, geometry.headingCount + 1);
  DrawRule(machine, geometry, geometry.height);
}

void UseItemArea(platform::Machine& machine, const MenuGeometry& geometry) {
  machine.console.Window(geometry.left + 1, geometry.top + geometry.headingCount + 2, geometry.right + 1,
                         geometry.bottom - 1);
}

void WriteItemRow(platform::Machine& machine, int row, const MenuLine& item) {
  machine.console.GotoXY(1, row);
  machine.console.Write("  ");
  machine.console.Write(item.Text());
}

void PaintItemRow(platform::Machine& machine, const MenuGeometry& geometry, int row, std::uint8_t attribute) {
  std::uint8_t* display = machine.screen.Bytes();
  int screenRow = geometry.top + geometry.headingCount + row;  // 0-based
  for (int column = geometry.left; column <= geometry.right; ++column) {
    display[screenRow * platform::kScreenColumns * 2 + column * 2 + 1] = attribute;
  }
  machine.screen.Touch();
}

}  // namespace menu
