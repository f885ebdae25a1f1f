#pragma once
// A second thread for a run, running one task at a time while the run's
// thread does other work: half the forms of a print batch composed while
// the run's thread composes the other half, or an import's rows stored
// while the next are read. It takes no signals (quiet_thread.h).

#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/handoff_condition.h"

namespace platform {

// The processors this process may run on (a command such as taskset, or a
// container, may allow fewer than the machine has); the machine's count
// when that cannot be told, and 0 when neither can.
std::size_t ProcessorsToRunOn();

class HelperThread {
 public:
  // Throws std::system_error when no thread can be started. `spin`: see
  // HandoffCondition.
  explicit HelperThread(bool spin);
  // Waits for the task in flight.
  ~HelperThread();
  HelperThread(const HelperThread&) = delete;
  HelperThread& operator=(const HelperThread&) = delete;

  // Starts `task`; the one before it must have been waited for.
  void Start(std::function<void()> task);
  // Waits until the task has ended; throws what it threw.
  void Wait();

 private:
  void RunEach();

  std::mutex mutex_;
  HandoffCondition changed_;
  std::function<void()> task_;
  bool busy_ = false;
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::thread thread_;
};

}  // namespace platform
