#pragma once
// The printer on LPT1: a path in the current directory, opened once at
// start for appending (created owner-only when absent). A regular file is
// a spool; a symbolic link to a device or a named pipe prints directly.
// A printer its owner may not write is refused as read-only, as the data
// files are. Every write is checked: 101 when a regular file's disk is
// full (or the file-size limit reached), 159 when a device reports it is
// out of paper, 160 for every other failure, including a printer that
// could not be opened. A write that waits for a slow reader ends the run
// at once on a stop signal (stop_signal.h).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

inline constexpr const char* kPrinterName = "LPT1";

class Printer {
 public:
  Printer() = default;
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Opens the printer; returns false (and keeps the reason) when it cannot.
  bool Open(const std::string& path = kPrinterName);
  bool IsOpen() const { return fd_ >= 0; }
  const std::string& OpenFailure() const { return openFailure_; }

  // Writes all of `text` in order, or ends the run at the write that fails.
  void Write(std::string_view text);
  // The same for the texts one after the other, as few writes as the
  // system takes them in.
  void Write(std::span<const std::string_view> texts);

  // True when the printer is a regular file: a spool, which can be cut.
  bool IsSpool() const { return fd_ >= 0 && regularFile_; }
  // The spool's length in bytes; -1 when it is no spool or cannot be told.
  std::int64_t SpoolLength() const;
  // Cuts the spool back to `length` bytes; nothing for a device or pipe.
  // False when the cut fails.
  bool CutSpoolTo(std::int64_t length);
  void Close();

 private:
  // The texts given to one write at most.
  static constexpr int kMostPiecesAtOnce = 8;

  int fd_ = -1;
  bool regularFile_ = false;
  std::string openFailure_;
};

}  // namespace platform
