#pragma once
// The records of a file read in large blocks, one at a time into the
// record in memory, with the same ends as reading them one by one: a
// partial record after the whole ones, or a record that can no longer be
// read, ends the run at that record, after every record before it.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "files/record_file.h"

namespace print {

// The bytes read at once.
inline constexpr std::size_t kRecordBlockBytes = 256 * 1024;

// Reads the records of the open `file` in turn into `record`, calling
// `useOne` after each read. The whole records are counted once, which
// saves asking the file's length before every record; a partial record
// after them is still read, and that read ends the run as it would in a
// loop that tests for the end before each record.
template <typename Record, typename UseOne>
void ForEachRecord(files::RecordFile& file, Record& record, UseOne useOne) {
  std::int64_t left = file.Size();
  const std::int64_t perBlock = std::clamp<std::int64_t>(left, 1, kRecordBlockBytes / sizeof(Record));
  auto block = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(perBlock) * sizeof(Record));
  while (left > 0) {
    std::int64_t wanted = left < perBlock ? left : perBlock;
    std::int64_t got = file.ReadWholeRecords(block.get(), wanted);
    for (std::int64_t i = 0; i < got; ++i) {
      std::memcpy(&record, block.get() + static_cast<std::size_t>(i) * sizeof(Record), sizeof(Record));
      useOne();
    }
    left -= got;
    if (got < wanted) {
      file.Read(&record);  // ends the run here, unless the record has become whole since
      useOne();
      --left;
    }
  }
  if (!file.AtEnd()) file.Read(&record);
}

}  // namespace print
