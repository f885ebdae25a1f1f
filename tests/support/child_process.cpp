#include "tests/support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/run_end.h"

namespace testing_support {

ChildEnd RunInChild(const std::function<int()>& body, const std::function<void(pid_t)>& meanwhile, int limitMs) {
  using Clock = std::chrono::steady_clock;
  auto started = Clock::now();
  pid_t child = fork();
  if (child == 0) {
    int code = 0;
    try {
      code = body();
    } catch (const platform::RunEnd& end) {
      code = end.ExitCode();
    } catch (...) {
      code = 250;
    }
    _exit(code);
  }
  ChildEnd end;
  if (child < 0) return end;
  if (meanwhile) meanwhile(child);
  auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      end.elapsedMs = limitMs;
      return end;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  end.elapsedMs =
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count());
  end.exited = WIFEXITED(status);
  if (end.exited) end.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
  return end;
}

}  // namespace testing_support
