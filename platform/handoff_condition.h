#pragma once
// A condition variable for the threads of a run that hand each other work
// at every batch (an all-forms print, an import). A thread asleep on a condition variable
// costs the thread that wakes it a system call, and the sleeper the time
// its processor takes to wake (tens of microseconds on a virtual machine,
// more under load), at every batch on each side. Where the run's threads
// each have a processor, a wait first watches for a change for a while
// (kSpinLimit) before it sleeps; a notice to a thread that is not asleep
// costs no system call.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace platform {

class HandoffCondition {
 public:
  // Longer than the pauses between the batches of a run.
  static constexpr std::chrono::microseconds kSpinLimit{1000};

  // `spin`: whether waits watch for a change before they sleep.
  explicit HandoffCondition(bool spin) : spin_(spin) {}

  // Wakes every waiter: call after changing what they wait for, with the
  // mutex held or after releasing it.
  void NotifyAll() {
    changes_.fetch_add(1, std::memory_order_release);
    sleepers_.notify_all();
  }

  // Waits, with `lock` held as on entry, until `ready()` holds under it.
  template <typename Ready>
  void Wait(std::unique_lock<std::mutex>& lock, Ready ready) {
    if (spin_) {
      const auto until = std::chrono::steady_clock::now() + kSpinLimit;
      while (!ready()) {
        const std::uint64_t seen = changes_.load(std::memory_order_relaxed);
        lock.unlock();
        const bool changed = SpinWhileUnchanged(seen, until);
        lock.lock();
        if (!changed) break;
      }
    }
    sleepers_.wait(lock, ready);
  }

 private:
  // Spins until the count of changes is no longer `seen` (true) or the
  // time is `until` (false).
  bool SpinWhileUnchanged(std::uint64_t seen, std::chrono::steady_clock::time_point until) const;

  const bool spin_;
  std::atomic<std::uint64_t> changes_{0};
  std::condition_variable sleepers_;
};

}  // namespace platform
