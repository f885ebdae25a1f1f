#include "platform/helper_thread.h"

#include <sched.h>

#include <utility>

#include "platform/quiet_thread.h"

namespace platform {

std::size_t ProcessorsToRunOn() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return static_cast<std::size_t>(CPU_COUNT(&allowed));
  return std::thread::hardware_concurrency();
}

HelperThread::HelperThread(bool spin) : changed_(spin) {
  thread_ = platform::StartQuietThread("yearend compose", [this] { RunEach(); });
}

HelperThread::~HelperThread() {
  {
    std::unique_lock lock(mutex_);
    changed_.Wait(lock, [&] { return !busy_; });
    stopping_ = true;
  }
  changed_.NotifyAll();
  thread_.join();
}

void HelperThread::Start(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    task_ = std::move(task);
    busy_ = true;
  }
  changed_.NotifyAll();
}

void HelperThread::Wait() {
  std::unique_lock lock(mutex_);
  changed_.Wait(lock, [&] { return !busy_; });
  std::exception_ptr failure = std::exchange(failure_, nullptr);
  if (failure) std::rethrow_exception(failure);
}

void HelperThread::RunEach() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.Wait(lock, [&] { return busy_ || stopping_; });
    if (!busy_) return;
    lock.unlock();
    std::exception_ptr failure;
    try {
      task_();
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    failure_ = failure;
    busy_ = false;
    changed_.NotifyAll();
  }
}

}  // namespace platform
