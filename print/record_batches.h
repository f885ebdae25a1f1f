#pragma once
// The records of a file printed in batches, in three stages that overlap:
// the run's thread reads the whole records of a batch at once and goes
// through them in file order for what must be added up in order (totals,
// form numbers, where a summary page goes); helper threads compose the
// batch before, a share each, from the bytes read; the printer batch writes
// the one before that. The bytes are those of reading and composing the
// records one by one, and the run ends at the same record: before a
// partial record after the whole ones, or a record that can no longer be
// read, is read, every record before it is composed and sent. Without
// helper threads every form, and with them a batch no bigger than the
// first, is composed on the run's thread and sent at once.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "files/record_file.h"
#include "platform/helper_thread.h"
#include "print/background_writer.h"
#include "print/page_text.h"
#include "print/printer_output.h"

namespace print {

// `formBytes`: about the bytes of a form, which tells how many records
// fill a batch. For each record of a batch, in the batch's memory where it
// was read, `tally(index, record, notes)` is called with its index in the
// batch and the batch's notes, cleared before its first record; it may
// change the record for the composing. Once the batch is tallied,
// `compose(index, record, notes, part)` composes the pages of each of its
// records as the tally left it onto a part, marking the end of each page.
// It is called from several threads at once, each with records of its own,
// and while the next batch is tallied: it may read the notes of its batch.
// `record` is the last record read when the run ends. The records are
// used where they were read, not copied one by one (the copies took about
// a sixth of the tally's time).
template <typename Record, typename Notes, typename Tally, typename Compose>
class RecordBatches {
 public:
  RecordBatches(files::RecordFile& file, Record& record, PrinterBatch& batch, std::size_t formBytes, Tally tally,
                Compose compose)
      : file_(file), record_(record), batch_(batch), formBytes_(formBytes), tally_(tally), compose_(compose) {
    for (Slot& slot : slots_) slot.records = std::make_unique<Record[]>(RecordsInBatch(batch_.LargestBytes()));
    try {
      for (std::size_t i = 0; i < HelpersWanted(); ++i) {
        helpers_.push_back(std::make_unique<platform::HelperThread>(batch_.ThreadsSpin()));
      }
    } catch (const std::system_error&) {
      // Too few threads to be had: every form is composed on this one.
      helpers_.clear();
    }
  }
  // Waits for the helpers' work in flight (when a failure ends the run).
  ~RecordBatches() { helpers_.clear(); }
  RecordBatches(const RecordBatches&) = delete;
  RecordBatches& operator=(const RecordBatches&) = delete;

  // Prints every record of the open file.
  void PrintEach() {
    std::int64_t left = file_.Size();
    while (left > 0) {
      Slot& slot = slots_[next_];
      next_ = 1 - next_;
      const auto wanted = std::min<std::int64_t>(left, static_cast<std::int64_t>(RecordsInBatch(batch_.FullBytes())));
      slot.count = static_cast<std::size_t>(file_.ReadWholeRecords(slot.records.get(), wanted));
      left -= static_cast<std::int64_t>(slot.count);
      TallyEach(slot);
      Slot* composed = WaitForComposing();
      const bool composedHere = StartComposing(slot);
      Send(composed);
      if (composedHere) SendComposed();
      if (slot.count < static_cast<std::size_t>(wanted)) {
        SendComposed();
        PrintOneMore();
        --left;
      }
    }
    SendComposed();
    if (!file_.AtEnd()) file_.Read(&record_);
  }

 private:
  // A batch in one of the stages: the records read, the notes of their
  // tally and the parts composed.
  struct Slot {
    std::unique_ptr<Record[]> records;
    std::size_t count = 0;
    Notes notes;
    BatchParts parts;
  };

  std::size_t RecordsInBatch(std::size_t batchBytes) const { return batchBytes / formBytes_ + 1; }

  void TallyEach(Slot& slot) {
    slot.notes.Clear();
    for (std::size_t i = 0; i < slot.count; ++i) tally_(i, slot.records[i], slot.notes);
    if (slot.count > 0) record_ = slot.records[slot.count - 1];
  }

  // Composes onto a part of its own thread's, not onto `part` itself: the
  // parts of a slot lie side by side, and each thread writing the
  // length of its own would take the cache line from the others at every
  // addition.
  void ComposeRange(const Slot& slot, std::size_t from, std::size_t to, PageText& part) const {
    PageText composed = std::move(part);
    for (std::size_t i = from; i < to; ++i) compose_(i, std::as_const(slot.records[i]), slot.notes, composed);
    part = std::move(composed);
  }

  // Composing helpers: one for each part of a batch where the process has
  // the processors for them beside this thread and the writer's, two at
  // least.
  static std::size_t HelpersWanted() {
    std::size_t processors = platform::ProcessorsToRunOn();
    return std::clamp<std::size_t>(processors > 2 ? processors - 2 : 0, 2, kBatchParts);
  }

  // Starts composing the records of `slot`, a share for each helper onto
  // a part of its own, or composes them here (true) without helpers or
  // when they are no more than the first batch's: the helpers take longer
  // to start on so few than this thread takes to compose them, and the
  // printer waits for the first batch.
  bool StartComposing(Slot& slot) {
    if (slot.count == 0) return false;
    composing_ = &slot;
    if (helpers_.empty() || slot.count <= RecordsInBatch(PrinterBatch::kFirstBatchBytes)) {
      ComposeRange(slot, 0, slot.count, slot.parts[0]);
      return true;
    }
    for (std::size_t h = 0; h < helpers_.size(); ++h) {
      std::size_t from = slot.count * h / helpers_.size();
      std::size_t to = slot.count * (h + 1) / helpers_.size();
      helpers_[h]->Start([this, &slot, from, to, h] { ComposeRange(slot, from, to, slot.parts[h]); });
    }
    return false;
  }

  // Waits for the batch being composed; null when there is none.
  Slot* WaitForComposing() {
    if (composing_ != nullptr) {
      for (auto& helper : helpers_) helper->Wait();
    }
    return std::exchange(composing_, nullptr);
  }

  // Sends the parts composed for `slot`, if any.
  void Send(Slot* slot) {
    if (slot == nullptr) return;
    for (std::size_t i = 0; i < slot->parts.size(); ++i) std::swap(batch_.Part(i), slot->parts[i]);
    batch_.Send();
  }

  void SendComposed() { Send(WaitForComposing()); }

  // After a batch shorter than asked for: the next record ends the run,
  // unless it has become whole since, when it is printed on its own.
  void PrintOneMore() {
    file_.Read(&record_);
    Slot& slot = slots_[next_];
    next_ = 1 - next_;
    slot.records[0] = record_;
    slot.count = 1;
    TallyEach(slot);
    StartComposing(slot);
    SendComposed();
  }

  files::RecordFile& file_;
  Record& record_;
  PrinterBatch& batch_;
  std::size_t formBytes_;
  Tally tally_;
  Compose compose_;
  std::array<Slot, 2> slots_;
  std::size_t next_ = 0;
  Slot* composing_ = nullptr;
  std::vector<std::unique_ptr<platform::HelperThread>> helpers_;
};

}  // namespace print
