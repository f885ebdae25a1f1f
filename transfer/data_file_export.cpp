#include "transfer/data_file_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

#include "data/amount_text.h"
#include "data/real6.h"
#include "files/record_file.h"
#include "platform/run_end.h"
#include "platform/side_by_side.h"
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

// A block of records read, and the rows and warnings made of it. Blocks
// are made side by side, each by a lane of its own, and written in file
// order.
struct ExportLane {
  ExportLane(const RecordLayout& layout, std::size_t blockBytes)
      : bytes(blockBytes), sink(csv), exporter(layout, sink) {}
  std::vector<std::uint8_t> bytes;
  std::size_t wholeBytes = 0;   // the whole records among them
  std::size_t firstRecord = 0;  // the number of the first, from 1
  std::string csv;
  files::StringSink sink;
  CsvExporter exporter;
  std::vector<std::string> warnings;
};

void MakeRows(const RecordLayout& layout, const std::string& dataFile, ExportLane& lane) {
  lane.csv.clear();
  lane.warnings.clear();
  const std::size_t size = layout.recordSize;
  std::size_t number = lane.firstRecord;
  for (std::size_t at = 0; at < lane.wholeBytes; at += size, ++number) {
    const std::uint8_t* record = lane.bytes.data() + at;
    for (const Column* column : lane.exporter.Record(record)) {
      lane.warnings.push_back(dataFile + " record " + std::to_string(number) + " (" + PersonOf(layout, record) +
                              "): warning: " + column->name + " " + AmountOf(*column, record) +
                              " does not fit the entry field (9999999.99 at most, -999999.99 at least), so an "
                              "import of this CSV refuses the row: export then import does not give this record "
                              "back");
    }
  }
}

// The rows go out in slices, so that the output file's buffer fills as it
// does row by row and its writes keep their size.
void PutInSlices(files::ByteSink& out, std::string_view bytes) {
  constexpr std::size_t kSlice = 4096;
  for (std::size_t at = 0; at < bytes.size(); at += kSlice) out.Put(bytes.substr(at, kSlice));
}

}  // namespace

ExportOutcome ExportDataFile(const RecordLayout& layout, const std::string& dataFile, files::ByteSink& out,
                             const MessageHandler& warn) {
  DataFileReader reader(dataFile);
  CsvExporter(layout, out).Header();
  ExportOutcome outcome;
  const std::size_t size = layout.recordSize;
  std::vector<std::unique_ptr<ExportLane>> lanes;
  for (std::size_t i = 0; i < platform::SideBySideLanes(); ++i) {
    lanes.push_back(std::make_unique<ExportLane>(layout, kRecordsABlock * size));
  }
  // The bytes of a partial record at the end of a block, which begin the next.
  std::vector<std::uint8_t> partial;
  std::exception_ptr readFailure;
  for (bool atEnd = false; !atEnd;) {
    std::size_t filled = 0;
    while (filled < lanes.size() && !atEnd) {
      ExportLane& lane = *lanes[filled++];
      std::copy(partial.begin(), partial.end(), lane.bytes.begin());
      std::size_t held = partial.size(), got = 0;
      try {
        got = reader.Read(lane.bytes.data() + held, lane.bytes.size() - held);
      } catch (const platform::RunEnd&) {
        // The rows read before are made and their warnings said first.
        readFailure = std::current_exception();
      }
      held += got;
      lane.wholeBytes = held - held % size;
      lane.firstRecord = outcome.records + 1;
      outcome.records += lane.wholeBytes / size;
      partial.assign(lane.bytes.begin() + static_cast<std::ptrdiff_t>(lane.wholeBytes),
                     lane.bytes.begin() + static_cast<std::ptrdiff_t>(held));
      atEnd = got == 0;
    }
    platform::DoSideBySide(filled, [&](std::size_t i) { MakeRows(layout, dataFile, *lanes[i]); });
    for (std::size_t i = 0; i < filled; ++i) {
      PutInSlices(out, lanes[i]->csv);
      for (const std::string& warning : lanes[i]->warnings) warn(warning);
    }
    if (readFailure) std::rethrow_exception(readFailure);
  }
  outcome.partialBytes = partial.size();
  return outcome;
}

}  // namespace transfer
