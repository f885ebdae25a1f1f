#include "pdf/cross_reference.h"

#include <algorithm>
#include <string_view>

namespace pdf {

namespace {

constexpr std::size_t kEntryBytes = 20;
constexpr std::size_t kEntriesAWrite = 4096;

// "0000012345 00000 n \n": ten digits of the offset, generation 0, in use.
void AppendEntry(std::string& out, std::uint64_t offset) {
  if (offset == 0) {
    out += "0000000000 65535 f \n";
    return;
  }
  char entry[kEntryBytes + 1] = "0000000000 00000 n \n";
  for (int digit = 9; digit >= 0 && offset > 0; --digit) {
    entry[digit] = static_cast<char>('0' + offset % 10);
    offset /= 10;
  }
  out.append(entry, kEntryBytes);
}

}  // namespace

CrossReference::CrossReference(std::string scratchFolder, std::size_t entriesInMemory)
    : scratchFolder_(std::move(scratchFolder)), entriesInMemory_(std::max<std::size_t>(entriesInMemory, 1)) {}

files::ScratchFile& CrossReference::Spill() {
  if (!spill_) spill_.emplace(scratchFolder_);
  return *spill_;
}

void CrossReference::SpillWindow() {
  Spill().WriteAt(static_cast<std::uint64_t>(windowStart_) * 8, window_.data(), window_.size() * 8);
  windowStart_ += static_cast<int>(window_.size());
  window_.clear();
}

int CrossReference::Reserve() {
  if (window_.size() == entriesInMemory_) SpillWindow();
  window_.push_back(0);
  return next_++;
}

void CrossReference::Place(int number, std::uint64_t offset) {
  if (number >= windowStart_) {
    window_[static_cast<std::size_t>(number - windowStart_)] = offset;
  } else {
    Spill().WriteAt(static_cast<std::uint64_t>(number) * 8, &offset, 8);
  }
}

void CrossReference::Write(files::ByteSink& sink) {
  std::string lines = "xref\n0 " + std::to_string(next_) + "\n";
  AppendEntry(lines, 0);
  std::vector<std::uint64_t> spilled;
  for (int number = 1; number < windowStart_;) {
    std::size_t count = std::min<std::size_t>(kEntriesAWrite, static_cast<std::size_t>(windowStart_ - number));
    spilled.resize(count);
    spill_->ReadAt(static_cast<std::uint64_t>(number) * 8, spilled.data(), count * 8);
    for (std::uint64_t offset : spilled) AppendEntry(lines, offset);
    sink.Put(lines);
    lines.clear();
    number += static_cast<int>(count);
  }
  for (std::size_t at = 0; at < window_.size(); ++at) {
    AppendEntry(lines, window_[at]);
    if (lines.size() >= kEntriesAWrite * kEntryBytes) {
      sink.Put(lines);
      lines.clear();
    }
  }
  sink.Put(lines);
}

}  // namespace pdf
