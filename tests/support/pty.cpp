#include "tests/support/pty.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace testing_support {
namespace {

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Pty::Pty(int columns, int rows) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) throw std::runtime_error("no pseudo terminal");
  std::string slave = ptsname(master_);
  Resize(columns, rows);
  int inputFd = open(slave.c_str(), O_RDWR | O_NOCTTY);
  int outputFd = open(slave.c_str(), O_RDWR | O_NOCTTY);
  if (inputFd < 0 || outputFd < 0) throw std::runtime_error("cannot open " + slave);
  input_ = fdopen(inputFd, "r");
  output_ = fdopen(outputFd, "w");
  reader_ = std::thread([this] { ReadLoop(); });
}

Pty::~Pty() {
  HangUp();
  if (input_ != nullptr) std::fclose(input_);
  if (output_ != nullptr) std::fclose(output_);
}

void Pty::Resize(int columns, int rows) {
  struct winsize size {};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  ioctl(master_, TIOCSWINSZ, &size);
}

void Pty::Type(std::string_view bytes) {
  std::size_t put = 0;
  while (put < bytes.size()) {
    ssize_t n = write(master_, bytes.data() + put, bytes.size() - put);
    if (n <= 0) throw std::runtime_error("cannot type into the pseudo terminal");
    put += static_cast<std::size_t>(n);
  }
}

bool Pty::WaitFor(std::string_view text, int timeoutMs) {
  std::int64_t end = NowMs() + timeoutMs;
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (written_.find(text) != std::string::npos) return true;
    }
    if (NowMs() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::string Pty::TakeOutput(int quietMs) {
  std::size_t seen = std::string::npos;
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(quietMs));
    std::lock_guard<std::mutex> lock(mutex_);
    if (written_.size() == seen) {
      std::string taken;
      taken.swap(written_);
      return taken;
    }
    seen = written_.size();
  }
}

void Pty::HangUp() {
  if (master_ < 0) return;
  stop_ = true;
  reader_.join();
  close(master_);
  master_ = -1;
}

void Pty::ReadLoop() {
  char buffer[4096];
  while (!stop_) {
    struct pollfd watch {};
    watch.fd = master_;
    watch.events = POLLIN;
    if (poll(&watch, 1, 10) != 1) continue;
    if ((watch.revents & POLLIN) == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) continue;
    std::lock_guard<std::mutex> lock(mutex_);
    written_.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace testing_support
