#pragma once
// The forms of an all-forms run gathered for a batch, then composed in two
// halves at once: the first half on the run's thread onto the batch's
// first part, the second on a helper thread onto its second part. What
// goes into each form is settled as it is gathered, in file order (its
// record, amounts, number, a summary page after it), so the bytes are
// those of composing the forms one by one. Without a helper thread, every
// form is composed on the run's thread.

#include <cstddef>
#include <memory>
#include <system_error>
#include <vector>

#include "print/helper_thread.h"
#include "print/page_text.h"
#include "print/printer_output.h"

namespace print {

// `compose(form, part)` composes the pages of a gathered form onto the
// part, marking the end of each; it must be safe to run on two threads
// at once.
template <typename Form, typename Compose>
class SplitComposer {
 public:
  // `formBytes`: about the bytes of a form, to tell when a batch is full.
  SplitComposer(PrinterBatch& batch, std::size_t formBytes, Compose compose)
      : batch_(batch), formBytes_(formBytes), compose_(compose) {
    try {
      helper_ = std::make_unique<HelperThread>();
    } catch (const std::system_error&) {
      // No second thread to be had: every form is composed on this one.
    }
  }

  // The next form to fill in, in file order; its room is reused.
  Form& Gather() {
    if (gathered_ == forms_.size()) forms_.emplace_back();
    return forms_[gathered_++];
  }
  // Composes the forms gathered and sends them, once they fill a batch.
  void SendWhenFull() {
    if (gathered_ * formBytes_ < batch_.FullBytes()) return;
    ComposeInHalves();
    batch_.Send();
  }
  // Composes the forms gathered onto the pending text, on this thread:
  // for the end of the run, or before a failure ends it.
  void ComposeGathered() { ComposeRange(0, gathered_, batch_.Part(0)); gathered_ = 0; }

 private:
  void ComposeRange(std::size_t from, std::size_t to, PageText& part) const {
    for (std::size_t i = from; i < to; ++i) compose_(forms_[i], part);
  }

  void ComposeInHalves() {
    if (!helper_) return ComposeGathered();
    std::size_t half = gathered_ / 2;
    PageText& second = batch_.Part(1);
    helper_->Start([this, half, &second] { ComposeRange(half, gathered_, second); });
    ComposeRange(0, half, batch_.Part(0));
    helper_->Wait();
    gathered_ = 0;
  }

  PrinterBatch& batch_;
  std::size_t formBytes_;
  Compose compose_;
  std::vector<Form> forms_;
  std::size_t gathered_ = 0;
  std::unique_ptr<HelperThread> helper_;
};

}  // namespace print
