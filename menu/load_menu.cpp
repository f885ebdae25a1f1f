// The menu loader: the block of lines of one menu into a heading list and
// an item ring in dynamic memory.

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "menu/menu_file.h"
#include "menu/menu_line_reader.h"
#include "files/asset_file.h"
#include "platform/run_end.h"

namespace menu {

namespace {

constexpr std::string_view kHeadingTag = "*H*";

// Closes the menu file however the loading ends.
class OpenMenuFile {
 public:
  explicit OpenMenuFile(int fd) : fd_(fd) {}
  ~OpenMenuFile() { close(fd_); }
  OpenMenuFile(const OpenMenuFile&) = delete;
  OpenMenuFile& operator=(const OpenMenuFile&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void AbortLoading(platform::Machine& machine, const char* message, std::string reason = {}) {
  machine.console.Write(message);
  throw platform::RunEnd(platform::kExitSelfTestedAbort, message, false, std::move(reason));
}

bool BelongsToMenu(std::string_view line, std::string_view menuNumber) {
  return line.size() >= kMenuNumberLength && line.substr(0, kMenuNumberLength) == menuNumber;
}

bool IsHeading(std::string_view line) { return line.size() >= 6 && line.substr(3, 3) == kHeadingTag; }

MenuLine* NewMenuLine(platform::Machine& machine, std::string_view text) {
  auto* node = machine.arena.New<MenuLine>();
  node->length = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), kMenuLineLimit));
  std::memcpy(node->chars, text.data(), node->length);
  node->Next = nullptr;
  node->Prev = nullptr;
  return node;
}

void AppendHeading(LoadedMenu& menu, MenuLine* node, MenuLine*& lastHeading) {
  if (lastHeading == nullptr) {
    menu.HeadingList = node;
  } else {
    lastHeading->Next = node;
  }
  lastHeading = node;
  ++menu.HeadingCount;
}

void AppendItem(LoadedMenu& menu, MenuLine* node) {
  if (menu.ItemList == nullptr) {
    node->Next = node;
    node->Prev = node;
    menu.ItemList = node;
  } else {
    MenuLine* first = menu.ItemList;
    MenuLine* last = first->Prev;
    node->Prev = last;
    node->Next = first;
    last->Next = node;
    first->Prev = node;
  }
  ++menu.ItemCount;
}

}  // namespace

LoadedMenu LoadMenu(platform::Machine& machine, const std::string& menuNumber, const std::string& fileName,
                    std::int16_t menuWidth) {
  LoadedMenu menu;
  std::string reason;
  int fd = files::OpenAsset(fileName, reason);
  if (fd < 0) AbortLoading(machine, kMenuFileNotFound, reason);
  OpenMenuFile file(fd);
  menu.MenuMark = machine.arena.Top();

  std::string_view wanted = std::string_view(menuNumber).substr(0, kMenuNumberLength);
  std::size_t textLimit = static_cast<std::size_t>(std::max(0, menuWidth - 2));
  MenuLineReader reader(file.Fd(), fileName);
  MenuLine* lastHeading = nullptr;
  bool found = false;
  bool done = false;
  do {
    std::string line = reader.NextLine(kMenuLineLimit);
    std::string_view view = line;
    if (BelongsToMenu(view, wanted)) {
      found = true;
      if (IsHeading(view)) {
        AppendHeading(menu, NewMenuLine(machine, view.substr(6, textLimit)), lastHeading);
      } else {
        AppendItem(menu, NewMenuLine(machine, view.substr(3, textLimit)));
      }
    } else if (found) {
      done = true;
    }
  } while (!done && !reader.AtEnd());

  if (!found) AbortLoading(machine, kMenuNumberNotFound);
  return menu;
}

}  // namespace menu
