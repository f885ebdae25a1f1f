#pragma once
// The test terminal: keys come from a script, the screen stays in memory,
// the clock only counts. A key read with the script used up throws
// ScriptExhausted at once instead of waiting.

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/terminal.h"

namespace platform {

class ScriptExhausted : public std::logic_error {
 public:
  ScriptExhausted() : std::logic_error("a key was read after the key script ran out") {}
};

class ScriptedTerminal : public Terminal {
 public:
  explicit ScriptedTerminal(bool monochrome = false) : monochrome_(monochrome) {}

  // Script building: ordinary characters, single codes, extended keys.
  void Type(std::string_view text);
  void Key(int code) { keys_.push_back(code); }
  void Extended(int scanCode);
  void Enter() { Key(kKeyEnter); }
  void Escape() { Key(kKeyEscape); }
  void Backspace() { Key(kKeyBackspace); }
  void Up() { Extended(kScanUp); }
  void Down() { Extended(kScanDown); }
  void AltH() { Extended(kScanAltH); }
  void CtrlBreak() { Key(kKeyCtrlBreak); }
  std::size_t KeysLeft() const { return keys_.size(); }

  void Present(const ScreenBuffer& screen, CursorPosition cursor) override;
  int ReadKey() override;
  bool KeyWaiting() override { return !keys_.empty(); }
  void Bell() override { ++bells_; }
  bool Monochrome() const override { return monochrome_; }

  int Bells() const { return bells_; }
  int Presents() const { return presents_; }
  CursorPosition LastCursor() const { return lastCursor_; }

 private:
  std::deque<int> keys_;
  bool monochrome_;
  int bells_ = 0;
  int presents_ = 0;
  CursorPosition lastCursor_;
};

class FakeClock : public Clock {
 public:
  void Delay(int milliseconds) override { delays_.push_back(milliseconds); }
  const std::vector<int>& Delays() const { return delays_; }
  long long TotalMilliseconds() const;

 private:
  std::vector<int> delays_;
};

}  // namespace platform
