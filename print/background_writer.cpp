#include "print/background_writer.h"

#include "print/quiet_thread.h"
#include "print/whole_pages.h"

namespace print {

BackgroundWriter::BackgroundWriter(platform::Printer& printer) : printer_(printer) {
  thread_ = StartQuietThread([this] { WriteEach(); });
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

void BackgroundWriter::Start(BatchParts& parts) {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !busy_; });
    if (failure_) throw *failure_;
    parts_.swap(parts);
    busy_ = true;
  }
  changed_.notify_all();
  for (PageText& part : parts) part.Clear();
}

void BackgroundWriter::WriteEach() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return busy_ || stopping_; });
    if (!busy_) return;
    lock.unlock();
    std::optional<platform::RunEnd> failure;
    try {
      WriteWholePages(printer_, parts_);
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
