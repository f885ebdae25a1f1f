// A stop signal ends the run at once wherever the run waits: in a key
// read, in a timed notice, in a printer write that a pipe's reader holds
// up. Each case runs in a child process that the test signals.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/ncurses_terminal.h"
#include "platform/printer.h"
#include "platform/stop_signal.h"
#include "tests/support/child_process.h"
#include "tests/support/pty.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using testing_support::ChildEnd;
using testing_support::RunInChild;
using testing_support::TempDir;

// Well under the shortest wait of each case.
constexpr int kPromptMs = 500;

void BlockedPrinterWrite() {
  Printer printer;
  if (!printer.Open("PIPE")) _exit(201);
  printer.Write(std::string(1 << 20, 'x'));  // far more than the pipe holds
}

void TimedNotice() {
  RealClock clock;
  clock.Delay(10000);
}

void IdleKeyRead() {
  testing_support::Pty pty(80, 25);
  NcursesTerminal terminal(pty.Input(), pty.Output(), "xterm-256color");
  terminal.ReadKey();
}

TEST(StopSignal, EndsEveryWaitAtOnceWithItsExitCode) {
  TempDir dir;
  mkfifo("PIPE", 0600);
  int reader = open("PIPE", O_RDONLY | O_NONBLOCK);  // a reader that never reads
  ASSERT_GE(reader, 0);
  struct Case {
    const char* wait;
    void (*body)();
    int signal;
  };
  const Case cases[] = {
      {"printer write", BlockedPrinterWrite, SIGTERM}, {"printer write", BlockedPrinterWrite, SIGHUP},
      {"printer write", BlockedPrinterWrite, SIGINT},  {"timed notice", TimedNotice, SIGTERM},
      {"timed notice", TimedNotice, SIGUSR1},          {"timed notice", TimedNotice, SIGALRM},
      {"key read", IdleKeyRead, SIGTERM},              {"key read", IdleKeyRead, SIGUSR2},
      {"key read", IdleKeyRead, SIGRTMIN + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wait) + ", signal " + std::to_string(c.signal));
    // The signal comes while the child waits, and once before it begins to.
    for (int afterMs : {200, 0}) {
      int ready[2];
      ASSERT_EQ(pipe(ready), 0);
      ChildEnd end = RunInChild(
          [&] {
            InstallStopSignals();
            std::signal(SIGPIPE, SIG_IGN);
            char byte = 1;
            if (write(ready[1], &byte, 1) != 1) return 202;
            c.body();
            return 0;
          },
          [&](pid_t child) {
            char byte;
            if (read(ready[0], &byte, 1) == 1) std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
            kill(child, c.signal);
          },
          afterMs + 3000);
      close(ready[0]);
      close(ready[1]);
      EXPECT_TRUE(end.exited) << "killed by signal " << end.signal << ", or still waiting";
      EXPECT_EQ(end.exitCode, 128 + c.signal);
      EXPECT_LT(end.elapsedMs, afterMs + kPromptMs);
    }
  }
  close(reader);
}

TEST(StopSignal, EveryTerminatingSignalIsAStopWithItsName) {
  EXPECT_EQ(StopRunEnd(SIGTERM).Text(), "Terminated (SIGTERM).");
  EXPECT_EQ(StopRunEnd(SIGUSR1).Text(), "Stopped by signal 10 (User defined signal 1).");
  EXPECT_EQ(StopRunEnd(SIGUSR1).ExitCode(), 138);
}

}  // namespace
}  // namespace platform
