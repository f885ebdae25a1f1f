#pragma once
// Writes batches of pages to a spool file on a thread of its own while the
// next batch is composed. The batches reach the spool in order, one at a
// time; a failed write is never retried, and its failure ends the run on
// the composing thread at the next batch or at the end. The thread takes
// no signals: they go to the composing thread, as without it.

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/printer.h"
#include "platform/run_end.h"

namespace print {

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
  // Waits as Wait does, then starts writing `text`, whose pages end at
  // `pageEnds` (see WriteWholePages). Both are taken; they come back
  // empty, with the room of the batch written before.
  void Start(std::string& text, std::vector<std::size_t>& pageEnds);

 private:
  void WriteEach();

  platform::Printer& printer_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string text_;
  std::vector<std::size_t> pageEnds_;
  bool busy_ = false;
  bool stopping_ = false;
  std::optional<platform::RunEnd> failure_;
  std::thread thread_;
};

}  // namespace print
