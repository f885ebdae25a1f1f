#pragma once
// Writes batches of pages to a spool file on a thread of its own while the
// next batches are composed. The batches reach the spool in order, one at
// a time, each write ending on an aligned offset (see AlignedSpoolWriter);
// one more batch waits while a batch is written, so that the writes follow
// each other without a pause. A failed write is never retried, no batch
// after it is written, and its failure ends the run on the composing
// thread at the next batch or at the end. The thread takes no signals:
// they go to the composing thread, as without it.

#include <array>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/handoff_condition.h"
#include "platform/printer.h"
#include "platform/run_end.h"
#include "print/aligned_spool_writer.h"
#include "print/page_text.h"

namespace print {

// A batch: its parts are written one after the other (see WriteWholePages),
// each composed by a thread of its own.
inline constexpr std::size_t kBatchParts = 3;
using BatchParts = std::array<PageText, kBatchParts>;

// Whether the threads of a run may spin while they wait for each other
// (see HandoffCondition): when the process may run on more processors
// than a run has threads (its own, the writer's and a helper a part).
bool RunThreadsMaySpin();

class BackgroundWriter {
 public:
  // Throws std::system_error when no thread can be started. `spin`: see
  // HandoffCondition.
  BackgroundWriter(platform::Printer& printer, bool spin);
  // Waits for the write in flight, whatever its outcome, and writes the
  // rest of its batch unless a write failed; a batch still waiting is not
  // written.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Waits until every batch is written whole; ends the run with the
  // failure of a write if one failed (again at every later call).
  void Wait();
  // Waits while a batch is written and another waits, then queues
  // `parts`, or ends the run with the failure of an earlier write. They
  // are taken, and come back empty, with the room of a batch written
  // before.
  void Start(BatchParts& parts);

 private:
  // One batch being written, one waiting, and the room of one written.
  static constexpr std::size_t kRing = 3;
  static constexpr std::size_t kMostQueued = kRing - 1;

  void WriteEach();
  // Writes what the spool holds back, when no one waits for the outcome.
  void WriteHeldBack();

  AlignedSpoolWriter spool_;
  std::mutex mutex_;
  platform::HandoffCondition changed_;
  std::array<BatchParts, kRing> ring_;
  std::size_t oldest_ = 0;  // the batch being written, or next to be
  std::size_t queued_ = 0;  // batches not yet written whole
  bool flushing_ = false;  // asked to write what the spool holds back
  bool stopping_ = false;
  std::optional<platform::RunEnd> failure_;
  std::thread thread_;
};

}  // namespace print
