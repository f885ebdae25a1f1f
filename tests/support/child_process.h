#pragma once
// A piece of a test run in a child process of its own, for what a test
// process must not do to itself: take a signal, lower its file-size limit,
// hold a lock against the test.

#include <sys/types.h>

#include <functional>

namespace testing_support {

struct ChildEnd {
  bool exited = false;   // false: killed by a signal, or still running at the limit (then killed)
  int exitCode = -1;     // when exited
  int signal = 0;        // the signal that killed it
  int elapsedMs = 0;     // from the start of the child to its end
};

// Runs `body` in a child whose exit code is what `body` returns (a RunEnd
// out of it gives its exit code). `meanwhile` runs in the test with the
// child's process id; the child is then given up to `limitMs` to end, and
// killed when it has not.
ChildEnd RunInChild(const std::function<int()>& body, const std::function<void(pid_t)>& meanwhile = {},
                    int limitMs = 5000);

}  // namespace testing_support
