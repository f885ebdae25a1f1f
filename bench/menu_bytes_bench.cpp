// What the real terminal is sent for the main menu: the bytes of its first
// display over the opening screen, and of one Down key (the bar moves one
// row: only attribute bytes change, so only those cells are redrawn).
// The ncurses terminal writes into a pipe that is drained after each
// refresh, so every byte is counted exactly.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/show_screen.h"
#include "menu/run_menu.h"
#include "platform/machine.h"
#include "platform/ncurses_terminal.h"
#include "platform/scripted_terminal.h"

namespace {

// Presents through the real terminal and counts what it wrote; keys come
// from a script. `bytesBeforeKey[i]` is what was sent before the i-th key read.
class MeasuredTerminal : public platform::Terminal {
 public:
  MeasuredTerminal(platform::NcursesTerminal& real, int drainFd) : real_(real), drainFd_(drainFd) {}

  void Present(const platform::ScreenBuffer& screen, platform::CursorPosition cursor) override {
    real_.Present(screen, cursor);
    sinceLastKey_ += Drain();
  }
  int ReadKey() override {
    bytesBeforeKey.push_back(sinceLastKey_);
    sinceLastKey_ = 0;
    int key = keys.front();
    keys.pop_front();
    return key;
  }
  bool KeyWaiting() override { return !keys.empty(); }
  void Bell() override {}
  bool Monochrome() const override { return real_.Monochrome(); }

  // Bytes sent since the last key read (or the last call).
  long TakeSinceLastKey() {
    long bytes = sinceLastKey_;
    sinceLastKey_ = 0;
    return bytes;
  }

  std::deque<int> keys;
  std::vector<long> bytesBeforeKey;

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
  long sinceLastKey_ = 0;
};

// A folder holding the built menu and opening screen, current for the benchmark.
class AssetFolder {
 public:
  AssetFolder() : previous_(std::filesystem::current_path()) {
    path_ = std::filesystem::temp_directory_path() / ("menu-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(path_);
    for (const char* name : {"Menu.Dta", "Form.001"}) {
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
      terminal.keys = {platform::kKeyExtended, platform::kScanDown, platform::kKeyEnter};
      menu::RunMenu(machine, "001", "Menu.Dta", 40, 15, choice);
      machine.console.Refresh();
      restore = terminal.TakeSinceLastKey();
      firstDisplay = terminal.bytesBeforeKey.at(0);
      downKey = terminal.bytesBeforeKey.at(1) + terminal.bytesBeforeKey.at(2);
    }

    downCharacterBytes = CharacterBytesChangedByDown();
  }
  std::fclose(output);
  std::fclose(input);
  close(pipeFds[0]);
  state.counters["first_display_bytes"] = static_cast<double>(firstDisplay);
  state.counters["down_key_bytes"] = static_cast<double>(downKey);
  state.counters["restore_bytes"] = static_cast<double>(restore);
  state.counters["down_character_bytes_changed"] = downCharacterBytes;
}
BENCHMARK(MainMenuBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
