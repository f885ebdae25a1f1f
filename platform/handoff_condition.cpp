#include "platform/handoff_condition.h"

namespace platform {

namespace {

// Tells the processor that this is a spin, to spare the other work on its
// core and the memory traffic.
inline void PauseInSpin() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

}  // namespace

bool HandoffCondition::SpinWhileUnchanged(std::uint64_t seen, std::chrono::steady_clock::time_point until) const {
  for (;;) {
    for (int i = 0; i < 64; ++i) {
      if (changes_.load(std::memory_order_acquire) != seen) return true;
      PauseInSpin();
    }
    if (std::chrono::steady_clock::now() >= until) return false;
  }
}

}  // namespace platform
