#pragma once
// A pseudo terminal for running the real terminal code in a test. The
// program's side is a pair of FILE*s on the slave; the test's side types
// bytes into the master and collects everything the program writes (a
// thread keeps reading, so the program never blocks on a full buffer).

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace testing_support {

class Pty {
 public:
  Pty(int columns, int rows);
  ~Pty();
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  std::FILE* Input() const { return input_; }
  std::FILE* Output() const { return output_; }

  // Sets the window size; the program learns of it from a SIGWINCH.
  void Resize(int columns, int rows);
  void Type(std::string_view bytes);
  // Waits until `text` appears in the output not yet taken.
  bool WaitFor(std::string_view text, int timeoutMs = 3000);
  // Everything written since the last take, once the output is quiet.
  std::string TakeOutput(int quietMs = 50);
  // Closes the master: the program's terminal hangs up.
  void HangUp();

 private:
  void ReadLoop();

  int master_ = -1;
  std::FILE* input_ = nullptr;
  std::FILE* output_ = nullptr;
  std::mutex mutex_;
  std::string written_;
  std::atomic<bool> stop_{false};
  std::thread reader_;
};

}  // namespace testing_support
