#include "print/background_writer.h"

#include <pthread.h>
#include <signal.h>

#include "print/whole_pages.h"

namespace print {

BackgroundWriter::BackgroundWriter(platform::Printer& printer) : printer_(printer) {
  // The thread starts with every signal blocked, so that each one reaches
  // the composing thread and its handlers as it would without this one.
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &before);
  try {
    thread_ = std::thread([this] { WriteEach(); });
  } catch (...) {
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    throw;
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

BackgroundWriter::~BackgroundWriter() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !busy_; });
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void BackgroundWriter::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !busy_; });
  if (failure_) throw *failure_;
}

void BackgroundWriter::Start(std::string& text, std::vector<std::size_t>& pageEnds) {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !busy_; });
    if (failure_) throw *failure_;
    text_.swap(text);
    pageEnds_.swap(pageEnds);
    busy_ = true;
  }
  changed_.notify_all();
  text.clear();
  pageEnds.clear();
}

void BackgroundWriter::WriteEach() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return busy_ || stopping_; });
    if (!busy_) return;
    lock.unlock();
    std::optional<platform::RunEnd> failure;
    try {
      WriteWholePages(printer_, text_, pageEnds_);
    } catch (const platform::RunEnd& end) {
      failure = end;
    }
    lock.lock();
    if (failure) failure_ = failure;
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace print
