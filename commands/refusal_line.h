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

}  // namespace commands
