#include "print/printer_output.h"

#include <algorithm>
#include <system_error>

namespace print {

PrinterBatch::PrinterBatch(platform::Printer& printer) : printer_(printer), threadsSpin_(RunThreadsMaySpin()) {
  Pending().reserve(batchBytes_ + kPageBytes);
  if (!printer_.IsSpool()) return;
  try {
    writer_ = std::make_unique<BackgroundWriter>(printer_, threadsSpin_);
  } catch (const std::system_error&) {
    // No thread to be had: the batches go from this one, one after the other.
  }
}

void PrinterBatch::Send() {
  if (std::all_of(parts_.begin(), parts_.end(), [](const PageText& part) { return part.Empty(); })) return;
  writeFailed_ = true;  // stays set when the write ends the run
  if (writer_) {
    writer_->Start(parts_);
  } else {
    WriteWholePages(printer_, parts_);
    for (PageText& part : parts_) part.Clear();
  }
  writeFailed_ = false;
  batchBytes_ = std::min(2 * batchBytes_, LargestBytes());
  Pending().reserve(batchBytes_ + kPageBytes);
}

void PrinterBatch::Wait() {
  if (!writer_) return;
  writeFailed_ = true;
  writer_->Wait();
  writeFailed_ = false;
}

void PrinterBatch::Finish() {
  Send();
  Wait();
}

void PrinterBatch::SendAfterFailure() {
  if (writeFailed_) return;
  Wait();
  writer_.reset();  // what is left goes straight to the printer
  Send();
}

}  // namespace print
