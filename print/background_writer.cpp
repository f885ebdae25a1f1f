#include "print/background_writer.h"

#include "print/quiet_thread.h"
#include "print/whole_pages.h"

namespace print {

BackgroundWriter::BackgroundWriter(platform::Printer& printer) : printer_(printer) {
  thread_ = StartQuietThread("yearend write", [this] { WriteEach(); });
}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void BackgroundWriter::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return queued_ == 0; });
  if (failure_) throw *failure_;
}

void BackgroundWriter::Start(BatchParts& parts) {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return queued_ < kMostQueued || failure_; });
    if (failure_) throw *failure_;
    parts.swap(ring_[(oldest_ + queued_) % kRing]);
    ++queued_;
  }
  changed_.notify_all();
  for (PageText& part : parts) part.Clear();
}

void BackgroundWriter::WriteEach() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return queued_ > 0 || stopping_; });
    if (stopping_) return;
    const BatchParts& parts = ring_[oldest_];
    lock.unlock();
    std::optional<platform::RunEnd> failure;
    try {
      WriteWholePages(printer_, parts);
    } catch (const platform::RunEnd& end) {
      failure = end;
    }
    lock.lock();
    if (failure) {
      failure_ = failure;
      queued_ = 0;  // nothing after a failed write is written
    } else {
      oldest_ = (oldest_ + 1) % kRing;
      --queued_;
    }
    changed_.notify_all();
  }
}

}  // namespace print
