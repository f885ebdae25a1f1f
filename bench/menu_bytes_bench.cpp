// What the real terminal is sent for the main menu: the bytes of its first
// display over the opening screen, of one Down key (the bar moves one
// row: only attribute bytes change, so only those cells are redrawn), and
// of the first display of each entry screen over the menu.
// The ncurses terminal writes into a pipe that is drained after each
// refresh, so every byte is counted exactly.
//
// Each is compared with a minimum: the bytes a simple changed-cell encoder
// sends for the same screens (`x_minimum` counters: the terminal's bytes
// over the encoder's). The encoder goes through the cells that changed in
// order; it moves the cursor with one absolute move unless the cell is
// next to the last one written, sets in one SGR sequence the colours that
// differ from the last cell's, and writes the glyph in
// UTF-8; at the end it places the cursor. Its first screen starts with a
// clear screen. Goal: at most 1.2 times the encoder's bytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>
#include <array>

#include "forms/show_screen.h"
#include "menu/run_menu.h"
#include "platform/attribute_style.h"
#include "platform/cp437.h"
#include "platform/cp437_text.h"
#include "platform/machine.h"
#include "platform/ncurses_terminal.h"
#include "platform/scripted_terminal.h"

namespace {

// The simple changed-cell encoder: the bytes it would send to bring the
// terminal from the screen it last encoded to the next one.
class ChangedCellEncoder {
 public:
  long Encode(const platform::ScreenBuffer& screen, platform::CursorPosition cursor) {
    std::string out;
    if (!started_) {
      out += "\x1b[H\x1b[2J";
      for (int cell = 0; cell < kCells; ++cell) {
        shown_[2 * cell] = ' ';
        shown_[2 * cell + 1] = 0x07;
      }
      attribute_ = 0x07;
      started_ = true;
    }
    const std::uint8_t* bytes = screen.Bytes();
    for (int cell = 0; cell < kCells; ++cell) {
      if (shown_[2 * cell] == bytes[2 * cell] && shown_[2 * cell + 1] == bytes[2 * cell + 1]) continue;
      shown_[2 * cell] = bytes[2 * cell];
      shown_[2 * cell + 1] = bytes[2 * cell + 1];
      if (cell != next_) out += Move(cell / platform::kScreenColumns + 1, cell % platform::kScreenColumns + 1);
      if (bytes[2 * cell + 1] != attribute_) out += Colours(attribute_, bytes[2 * cell + 1]);
      attribute_ = bytes[2 * cell + 1];
      platform::AppendUtf8(out, platform::Cp437ToUnicode(bytes[2 * cell]));
      next_ = cell % platform::kScreenColumns == platform::kScreenColumns - 1 ? -1 : cell + 1;
    }
    int cursorCell = (cursor.row - 1) * platform::kScreenColumns + cursor.column - 1;
    if (cursorCell != next_) out += Move(cursor.row, cursor.column);
    next_ = cursorCell;
    return static_cast<long>(out.size());
  }

 private:
  static constexpr int kCells = platform::kScreenColumns * platform::kScreenRows;

  static std::string Move(int row, int column) {
    return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
  }
  // The colours of a 16-colour terminal, as the real terminal shows them,
  // in one SGR sequence of only what changed: the foreground, the
  // background, blink on; blink off resets, and both colours follow.
  static std::string Colours(std::uint8_t from, std::uint8_t to) {
    platform::AttributeStyle was = platform::MapAttribute(from, 16);
    platform::AttributeStyle style = platform::MapAttribute(to, 16);
    std::string parameters;
    auto add = [&](const std::string& parameter) { parameters += (parameters.empty() ? "" : ";") + parameter; };
    bool reset = was.blink && !style.blink;
    if (reset) add("0");
    if (reset || style.foreground != was.foreground) {
      add(style.foreground < 8 ? "3" + std::to_string(style.foreground) : "9" + std::to_string(style.foreground - 8));
    }
    if (reset || style.background != was.background) add("4" + std::to_string(style.background));
    if (style.blink && !was.blink) add("5");
    return "\x1b[" + parameters + "m";
  }

  std::array<std::uint8_t, platform::kScreenBytes> shown_{};
  std::uint8_t attribute_ = 0x07;
  int next_ = -1;  // the cell the terminal's cursor is at, -1 when not known
  bool started_ = false;
};

// Presents through the real terminal and counts what it wrote, and what
// the changed-cell encoder would have written; keys come from a script.
// `bytesBeforeKey[i]` is what was sent before the i-th key read.
class MeasuredTerminal : public platform::Terminal {
 public:
  MeasuredTerminal(platform::NcursesTerminal& real, int drainFd) : real_(real), drainFd_(drainFd) {}

  void Present(const platform::ScreenBuffer& screen, platform::CursorPosition cursor) override {
    real_.Present(screen, cursor);
    sinceLastKey_ += Drain();
    minimumSinceLastKey_ += encoder_.Encode(screen, cursor);
  }
  int ReadKey() override {
    bytesBeforeKey.push_back(sinceLastKey_);
    minimumBeforeKey.push_back(minimumSinceLastKey_);
    sinceLastKey_ = 0;
    minimumSinceLastKey_ = 0;
    int key = keys.front();
    keys.pop_front();
    return key;
  }
  bool KeyWaiting() override { return !keys.empty(); }
  void Bell() override {}
  bool Monochrome() const override { return real_.Monochrome(); }

  // Bytes sent since the last key read (or the last call), and the
  // encoder's bytes for the same.
  long TakeSinceLastKey() {
    long bytes = sinceLastKey_;
    sinceLastKey_ = 0;
    minimumSinceLastKey_ = 0;
    return bytes;
  }
  long TakeSinceLastKey(long& minimum) {
    minimum = minimumSinceLastKey_;
    return TakeSinceLastKey();
  }

  std::deque<int> keys;
  std::vector<long> bytesBeforeKey;
  std::vector<long> minimumBeforeKey;

 private:
  long Drain() {
    long total = 0;
    char buffer[65536];
    for (;;) {
      ssize_t n = read(drainFd_, buffer, sizeof buffer);
      if (n <= 0) return total;
      total += n;
    }
  }

  platform::NcursesTerminal& real_;
  int drainFd_;
  ChangedCellEncoder encoder_;
  long sinceLastKey_ = 0;
  long minimumSinceLastKey_ = 0;
};

// A folder holding the built menu and opening screen, current for the benchmark.
class AssetFolder {
 public:
  AssetFolder() : previous_(std::filesystem::current_path()) {
    path_ = std::filesystem::temp_directory_path() / ("menu-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(path_);
    for (const char* name : {"Menu.Dta", "Form.001", "Form.002", "Form.003", "Form.004"}) {
      std::filesystem::copy_file(std::filesystem::path(YEAREND_ASSETS_DIR) / name, path_ / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::current_path(path_);
  }
  ~AssetFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// The scripted terminal, keeping each presented screen.
class SnapshotTerminal : public platform::ScriptedTerminal {
 public:
  void Present(const platform::ScreenBuffer& screen, platform::CursorPosition cursor) override {
    ScriptedTerminal::Present(screen, cursor);
    screens.emplace_back(screen.Bytes(), screen.Bytes() + platform::kScreenBytes);
  }
  std::vector<std::vector<std::uint8_t>> screens;
};

// Character bytes of the screen that one Down in the main menu changes.
int CharacterBytesChangedByDown() {
  SnapshotTerminal terminal;
  platform::FakeClock clock;
  platform::Machine machine(terminal, clock);
  forms::ShowScreen(machine, "Form.001", 0);
  terminal.Down();
  terminal.Enter();
  std::int16_t choice = 0;
  menu::RunMenu(machine, "001", "Menu.Dta", 40, 15, choice);
  // Presented before the Down's first code, and before Enter.
  const auto& before = terminal.screens.at(0);
  const auto& after = terminal.screens.at(2);
  int changed = 0;
  for (int at = 0; at < platform::kScreenBytes; at += 2) changed += before[at] != after[at];
  return changed;
}

void MainMenuBytes(benchmark::State& state) {
  AssetFolder folder;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("pipe");
  fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
  fcntl(pipeFds[1], F_SETPIPE_SZ, 1 << 20);
  std::FILE* output = fdopen(pipeFds[1], "w");
  std::FILE* input = std::fopen("/dev/null", "r");
  setenv("LINES", "25", 1);
  setenv("COLUMNS", "80", 1);
  long firstDisplay = 0, downKey = 0, restore = 0;
  long firstDisplayMinimum = 0, downKeyMinimum = 0;
  long entryScreens[3] = {};
  long entryScreensMinimum[3] = {};
  int downCharacterBytes = 0;
  {
    platform::NcursesTerminal real(input, output, "xterm-256color");
    MeasuredTerminal terminal(real, pipeFds[0]);
    platform::FakeClock clock;
    platform::Machine machine(terminal, clock);
    forms::ShowScreen(machine, "Form.001", 0);
    machine.console.GotoXY(35, 22);
    machine.console.Write("PAYROLL\r\n");
    machine.console.Refresh();
    terminal.TakeSinceLastKey();

    std::int16_t choice = 0;
    for (auto _ : state) {
      terminal.bytesBeforeKey.clear();
      terminal.minimumBeforeKey.clear();
      terminal.keys = {platform::kKeyExtended, platform::kScanDown, platform::kKeyEnter};
      menu::RunMenu(machine, "001", "Menu.Dta", 40, 15, choice);
      machine.console.Refresh();
      restore = terminal.TakeSinceLastKey();
      firstDisplay = terminal.bytesBeforeKey.at(0);
      firstDisplayMinimum = terminal.minimumBeforeKey.at(0);
      downKey = terminal.bytesBeforeKey.at(1) + terminal.bytesBeforeKey.at(2);
      downKeyMinimum = terminal.minimumBeforeKey.at(1) + terminal.minimumBeforeKey.at(2);
    }
    // Each entry screen over the menu left on the screen.
    std::vector<std::uint8_t> menuScreen(machine.screen.Bytes(), machine.screen.Bytes() + platform::kScreenBytes);
    for (int form = 0; form < 3; ++form) {
      std::memcpy(machine.screen.Bytes(), menuScreen.data(), menuScreen.size());
      machine.console.Refresh();
      terminal.TakeSinceLastKey();
      forms::ShowScreen(machine, "Form.00" + std::to_string(form + 2), 0);
      machine.console.Refresh();
      entryScreens[form] = terminal.TakeSinceLastKey(entryScreensMinimum[form]);
    }

    downCharacterBytes = CharacterBytesChangedByDown();
  }
  std::fclose(output);
  std::fclose(input);
  close(pipeFds[0]);
  auto ratio = [](long bytes, long minimum) { return minimum > 0 ? static_cast<double>(bytes) / minimum : 0.0; };
  state.counters["first_display_bytes"] = static_cast<double>(firstDisplay);
  state.counters["first_display_x_minimum"] = ratio(firstDisplay, firstDisplayMinimum);
  state.counters["down_key_bytes"] = static_cast<double>(downKey);
  state.counters["down_key_x_minimum"] = ratio(downKey, downKeyMinimum);
  for (int form = 0; form < 3; ++form) {
    std::string name = "entry_screen_" + std::to_string(form + 2);
    state.counters[name + "_bytes"] = static_cast<double>(entryScreens[form]);
    state.counters[name + "_x_minimum"] = ratio(entryScreens[form], entryScreensMinimum[form]);
  }
  state.counters["restore_bytes"] = static_cast<double>(restore);
  state.counters["down_character_bytes_changed"] = downCharacterBytes;
}
BENCHMARK(MainMenuBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
