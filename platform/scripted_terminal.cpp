#include "platform/scripted_terminal.h"

#include <numeric>

namespace platform {

void ScriptedTerminal::Type(std::string_view text) {
  for (char c : text) keys_.push_back(static_cast<unsigned char>(c));
}

void ScriptedTerminal::Extended(int scanCode) {
  keys_.push_back(kKeyExtended);
  keys_.push_back(scanCode);
}

void ScriptedTerminal::Present(const ScreenBuffer&, CursorPosition cursor) {
  ++presents_;
  lastCursor_ = cursor;
}

int ScriptedTerminal::ReadKey() {
  if (keys_.empty()) throw ScriptExhausted();
  int key = keys_.front();
  keys_.pop_front();
  return key;
}

long long FakeClock::TotalMilliseconds() const { return std::accumulate(delays_.begin(), delays_.end(), 0LL); }

}  // namespace platform
