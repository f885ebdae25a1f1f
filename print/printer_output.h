#pragma once
// How composed pages reach the printer: a single form or page in one
// write, an all-forms run in batches of many pages. Either way the text
// arrives in order, and the write that fails ends the run; nothing is
// written twice, and a spool file keeps only whole pages.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/printer.h"
#include "print/background_writer.h"
#include "print/page_text.h"
#include "print/printer_page.h"
#include "print/whole_pages.h"

namespace print {

// Composes one page with `compose(text)` and writes it in one call.
template <typename Compose>
void PrintOnePage(platform::Printer& printer, Compose compose) {
  PageText page;
  page.text.reserve(kPageBytes);
  compose(page.text);
  page.EndPage();
  WriteWholePages(printer, {&page, 1});
}

// The pages of a run, gathered and written once they fill a batch; on a
// spool file, each batch is written while the next one is composed. A run
// that ends early sends what it had composed before it ends (see
// SendAfterFailure), so every form composed before a failed read is
// printed, as it would be with one write per page.
class PrinterBatch {
 public:
  // The first batch is small, so that the printer starts early; each one
  // after it twice the one before, up to the largest: small where the
  // run's threads spin while they wait for each other (their hand-offs
  // cost little, and each batch in flight is memory a run touches), larger
  // where they sleep between batches, so that they wake less often.
  static constexpr std::size_t kFirstBatchBytes = 64 * 1024;
  static constexpr std::size_t kSpinningBatchBytes = 512 * 1024;
  static constexpr std::size_t kSleepingBatchBytes = 1024 * 1024;

  explicit PrinterBatch(platform::Printer& printer);

  // The text the next page is composed onto.
  std::string& Pending() { return parts_[0].text; }
  // Marks the end of a page on the pending text.
  void EndPage() { parts_[0].EndPage(); }
  // The parts of the batch, written in turn: the pending text is the
  // first. Pages may be composed onto each at once, each from a thread.
  PageText& Part(std::size_t index) { return parts_[index]; }
  // The bytes at which the batch is full, now and at the largest.
  std::size_t FullBytes() const { return batchBytes_; }
  std::size_t LargestBytes() const { return threadsSpin_ ? kSpinningBatchBytes : kSleepingBatchBytes; }
  // Whether the run's threads spin while they wait (RunThreadsMaySpin).
  bool ThreadsSpin() const { return threadsSpin_; }
  // Starts writing what is pending; ends the run when an earlier write
  // failed.
  void Send();
  // Sends what is pending and waits until every batch is written.
  void Finish();
  // For a run ending with a failure: waits for the write in flight, ending
  // the run with its failure instead if it failed, and sends what is
  // pending unless it was the printer that failed.
  void SendAfterFailure();

 private:
  void Wait();

  platform::Printer& printer_;
  const bool threadsSpin_;
  BatchParts parts_;
  std::unique_ptr<BackgroundWriter> writer_;  // for a spool file only
  std::size_t batchBytes_ = kFirstBatchBytes;
  bool writeFailed_ = false;
};

}  // namespace print
