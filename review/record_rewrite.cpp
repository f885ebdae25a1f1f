#include "review/record_rewrite.h"

#include <algorithm>

namespace review {

namespace {

bool StillHolds(const std::vector<std::uint8_t>& bytes, std::size_t recordSize, std::int64_t index,
                std::span<const std::uint8_t> expected) {
  if (index < 0 || bytes.size() % recordSize != 0 || expected.size() != recordSize) return false;
  std::size_t at = static_cast<std::size_t>(index) * recordSize;
  if (at + recordSize > bytes.size()) return false;
  return std::equal(expected.begin(), expected.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::vector<std::uint8_t> ReadAllBytes(files::RecordFile& file) {
  file.OpenExisting();
  std::vector<std::uint8_t> bytes = file.ReadRest();
  file.Close();
  return bytes;
}

RewriteResult RewriteRecord(files::RecordFile& file, std::int64_t index, std::span<const std::uint8_t> expected,
                            std::span<const std::uint8_t> replacement, files::FileSteps& steps) {
  std::vector<std::uint8_t> bytes = ReadAllBytes(file);
  if (!StillHolds(bytes, file.RecordSize(), index, expected) || replacement.size() != file.RecordSize()) {
    return RewriteResult::FileChanged;
  }
  std::copy(replacement.begin(), replacement.end(),
            bytes.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(index) * file.RecordSize()));
  files::ReplaceFile(file.Name(), bytes, steps);
  return RewriteResult::Done;
}

RewriteResult DeleteRecord(files::RecordFile& file, std::int64_t index, std::span<const std::uint8_t> expected,
                           files::FileSteps& steps) {
  std::vector<std::uint8_t> bytes = ReadAllBytes(file);
  if (!StillHolds(bytes, file.RecordSize(), index, expected)) return RewriteResult::FileChanged;
  auto first = bytes.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(index) * file.RecordSize());
  bytes.erase(first, first + static_cast<std::ptrdiff_t>(file.RecordSize()));
  files::ReplaceFile(file.Name(), bytes, steps);
  return RewriteResult::Done;
}

}  // namespace review
