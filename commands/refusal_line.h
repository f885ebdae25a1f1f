#pragma once
// The last line of a writing command that found errors: how many, in
// which records, and that nothing was written, so that a bookkeeper can
// tell which of the lines above stopped the file.

#include <string>
#include <string_view>
#include <vector>

namespace commands {

// Where one error is: a record (from 1) of a file, or the file as a whole
// (record 0).
struct ErrorPlace {
  std::string file_name;
  int record = 0;
};

// "yearend: 1 error (ACME.MPE record 3) stops the EFW2 file; nothing
// written": the places each once, in order, the first few and "and N
// more"; `what` names the file or files not written.
std::string RefusalLine(const std::vector<ErrorPlace>& errors, std::string_view what);

// The errors of a command that checks its records in one pass, counted as
// they come: the places the refusal line names are kept, the others only
// counted, so that any number of errors takes the same memory. A record's
// errors come together, so a place is new unless it is the last one or
// one of those named.
class ErrorTally {
 public:
  void Add(const ErrorPlace& place);
  std::size_t Count() const { return count_; }
  // The same line as RefusalLine of every place added.
  std::string RefusalLine(std::string_view what) const;

 private:
  std::size_t count_ = 0;
  std::size_t places_ = 0;
  std::vector<std::string> named_;
  std::string last_;
};

}  // namespace commands
