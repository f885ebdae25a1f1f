#include "print/background_writer.h"

#include "platform/helper_thread.h"
#include "platform/quiet_thread.h"

namespace print {

bool RunThreadsMaySpin() { return platform::ProcessorsToRunOn() > kBatchParts + 2; }

BackgroundWriter::BackgroundWriter(platform::Printer& printer, bool spin) : spool_(printer), changed_(spin) {
  thread_ = platform::StartQuietThread("yearend write", [this] { WriteEach(); });
}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.NotifyAll();
  thread_.join();
}

void BackgroundWriter::Wait() {
  std::unique_lock lock(mutex_);
  if (!failure_) {
    flushing_ = true;
    changed_.NotifyAll();
  }
  changed_.Wait(lock, [&] { return (queued_ == 0 && !flushing_) || failure_; });
  if (failure_) throw *failure_;
}

void BackgroundWriter::Start(BatchParts& parts) {
  {
    std::unique_lock lock(mutex_);
    changed_.Wait(lock, [&] { return queued_ < kMostQueued || failure_; });
    if (failure_) throw *failure_;
    parts.swap(ring_[(oldest_ + queued_) % kRing]);
    ++queued_;
  }
  changed_.NotifyAll();
  for (PageText& part : parts) part.Clear();
}

void BackgroundWriter::WriteEach() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.Wait(lock, [&] { return queued_ > 0 || flushing_ || stopping_; });
    if (stopping_) {
      const bool failed = failure_.has_value();
      lock.unlock();
      if (!failed) WriteHeldBack();
      return;
    }
    std::optional<platform::RunEnd> failure;
    if (queued_ > 0) {
      const BatchParts& parts = ring_[oldest_];
      lock.unlock();
      try {
        spool_.Write(parts);
      } catch (const platform::RunEnd& end) {
        failure = end;
      }
      lock.lock();
      if (!failure) {
        oldest_ = (oldest_ + 1) % kRing;
        --queued_;
      }
    } else {
      lock.unlock();
      try {
        spool_.Flush();
      } catch (const platform::RunEnd& end) {
        failure = end;
      }
      lock.lock();
      flushing_ = false;
    }
    if (failure) {
      failure_ = failure;
      queued_ = 0;  // nothing after a failed write is written
      flushing_ = false;
    }
    changed_.NotifyAll();
  }
}

void BackgroundWriter::WriteHeldBack() {
  try {
    spool_.Flush();
  } catch (const platform::RunEnd&) {
    // The spool is cut back to its last whole page; nobody waits for this.
  }
}

}  // namespace print
