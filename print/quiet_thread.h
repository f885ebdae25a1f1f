#pragma once
// A thread of an all-forms run that takes no signals: it starts with every
// signal blocked, so that each one reaches the run's own thread and its
// handlers as it would without it.

#include <functional>
#include <thread>

namespace print {

// Throws std::system_error when no thread can be started; the caller's
// signal mask is as it was either way.
std::thread StartQuietThread(std::function<void()> body);

}  // namespace print
