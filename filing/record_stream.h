#pragma once
// The records of one data file read in blocks and decoded one at a time,
// so that a command goes through any number of them in the memory of a
// few thousand. Read-only: the file is never opened for writing. What
// cannot be read is said as the damage of a FileSet is, as soon as it is
// known: a missing or unreadable file and bytes after the last whole
// record (by the file's size) at the open, a failed read when it fails.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/records.h"
#include "filing/file_set.h"

namespace filing {

// The records a stream gives: `count` from record `first` + 1 on, for a
// run that goes through parts of a file side by side; the whole file by
// default.
struct RecordRange {
  std::size_t first = 0;
  std::size_t count = static_cast<std::size_t>(-1);
};

class RecordBlockSource {
 public:
  // Opens `fileName` read-only. A missing or unreadable file is noted in
  // Damage() and yields no record; so are bytes after the last whole
  // record of a regular file.
  RecordBlockSource(const std::string& fileName, std::size_t recordSize, RecordRange range = {});
  ~RecordBlockSource();
  RecordBlockSource(const RecordBlockSource&) = delete;
  RecordBlockSource& operator=(const RecordBlockSource&) = delete;

  // The next whole record's bytes, or nullptr at the end of the range or
  // the file. At the end of the file, bytes after the last whole record
  // not noted at the open (a file that is no regular file, or grew) are
  // noted as a partial record; a failed read as an unreadable file.
  const std::uint8_t* NextBytes();
  // The number (from 1) of the record NextBytes gave last.
  int Number() const { return number_; }
  const std::string& FileName() const { return fileName_; }
  bool Found() const { return found_; }
  // The whole records the file held at the open, by its size (0 for a
  // file that is no regular file).
  std::size_t RecordsAtOpen() const { return recordsAtOpen_; }
  const std::vector<FileDamage>& Damage() const { return damage_; }

 private:
  void Refill();
  void NoteDamage(FileDamage::Kind kind, std::string reason = {});
  void NotePartialRecord(std::size_t wholeRecords, std::size_t bytes);

  std::string fileName_;
  std::size_t recordSize_;
  int fd_ = -1;
  bool found_ = false;
  bool ended_ = false;
  bool partialNoted_ = false;
  std::size_t recordsAtOpen_ = 0;
  std::vector<std::uint8_t> block_;
  std::size_t held_ = 0;     // bytes in block_
  std::size_t offset_ = 0;   // the next record's first byte in block_
  std::size_t left_;         // records of the range not given yet
  int number_ = 0;
  std::vector<FileDamage> damage_;
};

// Decoded records of type Record (EmployeeRecord, ContractorRecord,
// EmployerRecord) in file order.
template <typename Record>
class RecordStream {
 public:
  explicit RecordStream(const std::string& fileName, RecordRange range = {})
      : source_(fileName, sizeof(Record), range) {}

  // The next record, or nullptr at the end; valid until the next call.
  const Record* Next() {
    const std::uint8_t* bytes = source_.NextBytes();
    if (bytes == nullptr) return nullptr;
    // Each record type is its own exact byte image (data/records.h).
    std::memcpy(&record_, bytes, sizeof(Record));
    return &record_;
  }
  int Number() const { return source_.Number(); }
  const std::string& FileName() const { return source_.FileName(); }
  bool Found() const { return source_.Found(); }
  std::size_t RecordsAtOpen() const { return source_.RecordsAtOpen(); }
  // What is known at the open, complete once Next has returned nullptr.
  const std::vector<FileDamage>& Damage() const { return source_.Damage(); }

 private:
  RecordBlockSource source_;
  Record record_{};
};

}  // namespace filing
