#pragma once
// The scripted terminal that also keeps a copy of every screen it was
// asked to present (before each key read and each wait), so a test can
// look at what the operator saw after the run has moved on.

#include <vector>

#include "platform/scripted_terminal.h"

namespace testing_support {

struct PresentedScreen {
  platform::ScreenBuffer screen;
  platform::CursorPosition cursor;
};

class RecordingTerminal : public platform::ScriptedTerminal {
 public:
  using ScriptedTerminal::ScriptedTerminal;

  void Present(const platform::ScreenBuffer& screen, platform::CursorPosition cursor) override {
    ScriptedTerminal::Present(screen, cursor);
    presented_.push_back({screen, cursor});
  }
  int ReadKey() override {
    atKeyReads_.push_back(presented_.empty() ? PresentedScreen{} : presented_.back());
    return ScriptedTerminal::ReadKey();
  }

  // Every screen presented, in order.
  const std::vector<PresentedScreen>& Presented() const { return presented_; }
  // The screen as it stood at each key read, in order.
  const std::vector<PresentedScreen>& AtKeyReads() const { return atKeyReads_; }

 private:
  std::vector<PresentedScreen> presented_;
  std::vector<PresentedScreen> atKeyReads_;
};

}  // namespace testing_support
