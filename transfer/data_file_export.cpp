#include "transfer/data_file_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "data/amount_text.h"
#include "data/real6.h"
#include "files/record_file.h"
#include "platform/run_end.h"
#include "transfer/csv_export.h"

namespace transfer {

namespace {

using platform::ErrorSite;
using platform::FailRun;

constexpr std::size_t kRecordsABlock = 4096;

std::string AmountOf(const Column& column, const std::uint8_t* record) {
  std::array<std::uint8_t, 6> bytes;
  std::memcpy(bytes.data(), record + column.offset, bytes.size());
  return data::AmountText(data::Real6::FromBytes(bytes), static_cast<int>(kAmountDecimals), 0);
}

class DataFileReader {
 public:
  explicit DataFileReader(const std::string& name) : name_(name) {
    fd_ = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
      int saved = errno;
      FailRun(files::OpenErrorFor(name, saved), ErrorSite::FileOpen, name + ": cannot be read: " + std::strerror(saved));
    }
    struct stat info;
    if (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
      close(fd_);
      FailRun(platform::kErrAccessDenied, ErrorSite::FileOpen, name + ": cannot be read: not a regular file");
    }
  }
  ~DataFileReader() { close(fd_); }

  // Up to `room` more bytes; 0 at the end.
  std::size_t Read(std::uint8_t* into, std::size_t room) {
    for (;;) {
      ssize_t n = read(fd_, into, room);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) FailRun(platform::kErrDiskRead, ErrorSite::FileRead, name_ + ": cannot be read: " + std::strerror(errno));
      return static_cast<std::size_t>(n);
    }
  }

 private:
  std::string name_;
  int fd_ = -1;
};

}  // namespace

ExportOutcome ExportDataFile(const RecordLayout& layout, const std::string& dataFile, files::ByteSink& out,
                             const MessageHandler& warn) {
  DataFileReader reader(dataFile);
  CsvExporter exporter(layout, out);
  exporter.Header();
  ExportOutcome outcome;
  const std::size_t size = layout.recordSize;
  std::vector<std::uint8_t> block(kRecordsABlock * size);
  std::size_t held = 0;
  for (;;) {
    std::size_t got = reader.Read(block.data() + held, block.size() - held);
    held += got;
    std::size_t whole = held - held % size;
    for (std::size_t at = 0; at < whole; at += size) {
      const std::uint8_t* record = block.data() + at;
      ++outcome.records;
      for (const Column* column : exporter.Record(record)) {
        warn(dataFile + " record " + std::to_string(outcome.records) + " (" + PersonOf(layout, record) +
             "): warning: " + column->name + " " + AmountOf(*column, record) +
             " does not fit the entry field (9999999.99 at most, -999999.99 at least), so an import of "
             "this CSV refuses the row: export then import does not give this record back");
      }
    }
    std::memmove(block.data(), block.data() + whole, held - whole);
    held -= whole;
    if (got == 0) break;
  }
  outcome.partialBytes = held;
  return outcome;
}

}  // namespace transfer
