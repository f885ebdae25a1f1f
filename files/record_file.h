#pragma once
// Files of fixed-length records, bound to a name and opened with a
// record size. Every operation completes or ends the run with the
// run-time error numbers of the file layer: 2 not found, 3 path not
// found, 4 too many open files, 5 access denied or read-only, 100 a short
// read, 101 a failed write.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace files {

class RecordFile {
 public:
  explicit RecordFile(std::size_t recordSize) : recordSize_(recordSize) {}
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Associates the file with its name on disk; nothing is opened.
  void Bind(std::string name) { name_ = std::move(name); }
  const std::string& Name() const { return name_; }
  std::size_t RecordSize() const { return recordSize_; }

  // Opens the existing file for reading and writing at record 0. A file
  // whose owner has no write permission counts as read-only and is refused.
  void OpenExisting();
  // The same, returning the error number instead of ending the run (0 when
  // the file is open).
  int TryOpenExisting();
  // Takes over `fd`, a file opened elsewhere for reading and writing, at record 0.
  void Adopt(int fd);
  // Creates the file owner-only, or empties it, and opens it at record 0.
  void Create();

  // Reads the record at the position and moves on by one record.
  void Read(void* record);
  // Writes the record at the position, extending the file at its end, and
  // moves on by one record. A write that fails part way through a record
  // that extends the file cuts the file back, so no partial record is
  // left at its end.
  void Write(const void* record);
  // Reads up to `count` records from the position into `records`, in as
  // few reads as the file allows, and moves on by the records read. Stops
  // at the first record that cannot be read whole, whatever the reason,
  // and returns the whole records read: a Read at that position then
  // ends the run as it would have. Never ends the run itself.
  std::int64_t ReadWholeRecords(void* records, std::int64_t count);
  // Reads every byte from the position to the end of the file.
  std::vector<std::uint8_t> ReadRest();
  void Seek(std::int64_t record) { position_ = record; }
  std::int64_t Position() const { return position_; }
  // Whole records in the file.
  std::int64_t Size();
  // True when the byte position is at or beyond the file's length.
  bool AtEnd();
  // Forces the file's data to the disk.
  void Sync();
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

 private:
  std::int64_t ByteLength();
  void CutBackTo(std::int64_t length);
  std::size_t recordSize_;
  std::string name_;
  int fd_ = -1;
  std::int64_t position_ = 0;
};

// The folder a file name lies in: its directory part, "." when it has none.
std::string DirectoryPart(const std::string& name);

// The error number for a failed open of `name` with the given errno:
// ENOENT is 3 when the name's directory part does not exist.
int OpenErrorFor(const std::string& name, int errnoValue);

// Opens `name` for reading and writing as the file layer does; returns
// the descriptor, or minus the error number.
int OpenReadWrite(const std::string& name);

}  // namespace files
