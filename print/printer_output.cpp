#include "print/printer_output.h"

namespace print {

void PrinterBatch::Send() {
  if (pending_.empty()) return;
  writeFailed_ = true;  // stays set when the write ends the run
  printer_.Write(pending_);
  writeFailed_ = false;
  pending_.clear();
}

}  // namespace print
