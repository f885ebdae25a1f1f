#pragma once
// A helper thread of a run (the all-forms print, export, import) that
// takes no signals: it starts with every signal blocked, so that each one
// reaches the run's own thread and its handlers as it would without it.

#include <functional>
#include <thread>

namespace platform {

// `name` (at most 15 characters) is what the system shows for the thread,
// in top -H or a profiler. Throws std::system_error when no thread can be
// started; the caller's signal mask is as it was either way.
std::thread StartQuietThread(const char* name, std::function<void()> body);

}  // namespace platform
