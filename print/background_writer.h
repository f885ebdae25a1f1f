#pragma once
// Writes batches of pages to a spool file on a thread of its own while the
// next batch is composed. The batches reach the spool in order, one at a
// time; a failed write is never retried, and its failure ends the run on
// the composing thread at the next batch or at the end. The thread takes
// no signals: they go to the composing thread, as without it.

#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/printer.h"
#include "platform/run_end.h"
#include "print/page_text.h"

namespace print {

// A batch: its parts are written one after the other (see WriteWholePages).
using BatchParts = std::array<PageText, 2>;

class BackgroundWriter {
 public:
  // Throws std::system_error when no thread can be started.
  explicit BackgroundWriter(platform::Printer& printer);
  // Waits for the write in flight, whatever its outcome.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Waits for the write in flight; ends the run with its failure if it
  // failed (again at every later call).
  void Wait();
  // Waits as Wait does, then starts writing `parts` (see WriteWholePages).
  // They are taken, and come back empty, with the room of the batch
  // written before.
  void Start(BatchParts& parts);

 private:
  void WriteEach();

  platform::Printer& printer_;
  std::mutex mutex_;
  std::condition_variable changed_;
  BatchParts parts_;
  bool busy_ = false;
  bool stopping_ = false;
  std::optional<platform::RunEnd> failure_;
  std::thread thread_;
};

}  // namespace print
