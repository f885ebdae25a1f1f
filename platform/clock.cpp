#include "platform/clock.h"

#include <chrono>

#include "platform/stop_signal.h"

namespace platform {

void RealClock::Delay(int milliseconds) {
  using std::chrono::steady_clock;
  auto deadline = steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now()).count();
    if (left <= 0) return;
    // A resize or another signal may end the wait early: wait on.
    WaitForStop(-1, 0, static_cast<int>(left));
  }
}

}  // namespace platform
