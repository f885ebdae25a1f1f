#include "menu/run_menu.h"

#include <algorithm>

#include "menu/key_toggle.h"
#include "menu/menu_file.h"
#include "menu/menu_window.h"
#include "menu/screen_save.h"
#include "platform/run_end.h"
#include "platform/terminal.h"

namespace menu {

namespace {

// Where the bar stands and which items the item area shows.
struct Selection {
  std::int16_t itemCount = 0;
  std::int16_t itemRows = 0;
  std::int16_t shownItems = 0;
  std::int16_t currentItem = 1;
  std::int16_t barRow = 1;
  const MenuLine* topItem = nullptr;
  const MenuLine* bottomItem = nullptr;
};

[[noreturn]] void AbortMenu(platform::Machine& machine, const LoadedMenu& menu, const std::string& text) {
  machine.arena.Release(menu.MenuMark);
  machine.console.Write(text);
  throw platform::RunEnd(platform::kExitSelfTestedAbort, text);
}

void CheckShowable(platform::Machine& machine, const std::string& menuNumber, const LoadedMenu& menu,
                   const MenuGeometry& geometry) {
  if (menu.ItemCount == 0) AbortMenu(machine, menu, " Menu " + menuNumber + " has no items.  Abort. ");
  if (!geometry.FitsScreen()) AbortMenu(machine, menu, " Menu " + menuNumber + " does not fit the screen.  Abort. ");
}

Selection ShowFirstItems(platform::Machine& machine, const MenuGeometry& geometry, const LoadedMenu& menu) {
  Selection selection;
  selection.itemCount = menu.ItemCount;
  selection.itemRows = geometry.ItemRows();
  selection.shownItems = std::min(selection.itemRows, selection.itemCount);
  const MenuLine* item = menu.ItemList;
  selection.topItem = item;
  for (int row = 1; row <= selection.shownItems; ++row) {
    WriteItemRow(machine, row, *item);
    selection.bottomItem = item;
    item = item->Next;
  }
  return selection;
}

void MoveDown(platform::Machine& machine, Selection& s) {
  ++s.barRow;
  ++s.currentItem;
  if (s.currentItem > s.itemCount) {
    s.currentItem = 1;
    if (s.shownItems == s.itemCount) s.barRow = 1;
  }
  if (s.barRow > s.itemRows) {
    s.barRow = s.itemRows;
    machine.console.GotoXY(1, 1);
    machine.console.DelLine();
    s.bottomItem = s.bottomItem->Next;
    s.topItem = s.topItem->Next;
    WriteItemRow(machine, s.barRow, *s.bottomItem);
  }
}

void MoveUp(platform::Machine& machine, Selection& s) {
  --s.barRow;
  --s.currentItem;
  if (s.currentItem < 1) {
    s.currentItem = s.itemCount;
    if (s.shownItems == s.itemCount) s.barRow = s.shownItems;
  }
  if (s.barRow < 1) {
    s.barRow = 1;
    machine.console.GotoXY(1, 1);
    machine.console.InsLine();
    s.topItem = s.topItem->Prev;
    s.bottomItem = s.bottomItem->Prev;
    WriteItemRow(machine, 1, *s.topItem);
  }
}

void ShowBar(platform::Machine& machine, const MenuGeometry& geometry, const Selection& s) {
  PaintItemRow(machine, geometry, s.barRow, kBarAttribute);
  machine.console.GotoXY(1, s.barRow);
}

// Moves the bar until Enter or Ctrl+Enter; every other key leaves it.
void SelectItem(platform::Machine& machine, const MenuGeometry& geometry, Selection& s) {
  ShowBar(machine, geometry, s);
  for (;;) {
    int key = machine.console.ReadKey();
    bool extended = key == platform::kKeyExtended;
    if (extended) key = machine.console.ReadKey();
    PaintItemRow(machine, geometry, s.barRow, kMenuAttribute);
    if (extended && key == platform::kScanDown) MoveDown(machine, s);
    if (extended && key == platform::kScanUp) MoveUp(machine, s);
    ShowBar(machine, geometry, s);
    if (!extended && (key == platform::kKeyEnter || key == platform::kKeyLineFeed)) return;
  }
}

}  // namespace

void RunMenu(platform::Machine& machine, const std::string& menuNumber, const std::string& fileName,
             std::int16_t menuWidth, std::int16_t menuHeight, std::int16_t& choice) {
  std::string numLock = "NUM";
  std::string off = "OFF";
  std::int16_t toggleStatus = 0;
  KeyToggle(machine.bios, 'S', numLock, off, toggleStatus);
  // Both video segments address the one screen buffer, machine.screen.
  menuWidth = std::max(menuWidth, kMinimumMenuWidth);

  LoadedMenu menu = LoadMenu(machine, menuNumber, fileName, menuWidth);
  MenuGeometry geometry = PlaceMenu(menuWidth, menuHeight, menu.HeadingCount);
  CheckShowable(machine, menuNumber, menu, geometry);

  SavedScreen saved = SaveScreen(machine, geometry.left + 1, geometry.top + 1, geometry.right + 1, geometry.bottom + 1);
  DrawMenuFrame(machine, geometry, menu.HeadingList);
  UseItemArea(machine, geometry);
  Selection selection = ShowFirstItems(machine, geometry, menu);
  SelectItem(machine, geometry, selection);
  choice = selection.currentItem;

  // The screen goes back before the menu's memory is given up. Restoring
  // already made the window the whole screen; setting it again would move
  // the cursor.
  RestoreScreen(machine, saved);
  machine.arena.Release(menu.MenuMark);
  machine.console.NormVideo();
}

}  // namespace menu
