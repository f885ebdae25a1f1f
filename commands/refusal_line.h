#pragma once
// The last line of a writing command that found errors: how many, in
// which records, and that nothing was written, so that a bookkeeper can
// tell which of the lines above stopped the file.

#include <cstddef>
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

// The places of a run's errors as they come, kept as the refusal line
// needs them: the count, the first few places and how many others. The
// errors of one place come together (a run goes through the records in
// order), so a place is new unless it is the last one or a named one.
class ErrorPlaces {
 public:
  void Add(const ErrorPlace& place);
  bool Empty() const { return errors_ == 0; }
  std::size_t Errors() const { return errors_; }

  // "yearend: 1 error (ACME.MPE record 3) stops the EFW2 file; nothing
  // written": the first few places and "and N more"; `what` names the
  // file or files not written.
  std::string RefusalLine(std::string_view what) const;

 private:
  std::size_t errors_ = 0;
  std::vector<std::string> named_;
  std::string last_;
  std::size_t others_ = 0;
};

// The same line for places gathered before.
std::string RefusalLine(const std::vector<ErrorPlace>& errors, std::string_view what);

}  // namespace commands
