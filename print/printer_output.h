#pragma once
// How composed pages reach the printer: a single form or page in one
// write, an all-forms run in batches of many pages. Either way the text
// arrives in order, and the write that fails ends the run; nothing is
// written twice.

#include <cstddef>
#include <string>

#include "platform/printer.h"
#include "print/printer_page.h"

namespace print {

// Composes one page with `compose(text)` and writes it in one call.
template <typename Compose>
void PrintOnePage(platform::Printer& printer, Compose compose) {
  std::string text;
  text.reserve(kPageBytes);
  compose(text);
  printer.Write(text);
}

// The pages of a run, gathered and written once they fill a batch. A run
// that ends early sends what it had composed before it ends (see
// SendAfterFailure), so every form composed before a failed read is
// printed, as it would be with one write per page.
class PrinterBatch {
 public:
  static constexpr std::size_t kBatchBytes = 1024 * 1024;

  explicit PrinterBatch(platform::Printer& printer) : printer_(printer) { pending_.reserve(kBatchBytes + kPageBytes); }

  // The text the next page is composed onto.
  std::string& Pending() { return pending_; }
  void SendWhenFull() {
    if (pending_.size() >= kBatchBytes) Send();
  }
  void Send();
  // For a run ending with a failure: sends what is pending unless it was
  // the printer that failed.
  void SendAfterFailure() {
    if (!writeFailed_) Send();
  }

 private:
  platform::Printer& printer_;
  std::string pending_;
  bool writeFailed_ = false;
};

}  // namespace print
