#pragma once
// Putting the program's menu, screen and template files into a working
// folder. A copy that is already there and identical is left alone; a
// copy that differs (edited, or from another version) is replaced only
// when asked, and then kept beside as NAME.bak. Either every file is put
// in place or, when a differing copy stands in the way, none is.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace shell {

// A folder or file that cannot be made, read or written; the text names
// it and says why.
class InitFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class CopyOutcome {
  Copied,          // it was missing
  AlreadyTheSame,  // left alone
  Replaced,        // it differed; the old copy is NAME.bak
  Refused,         // it differs and replacing was not asked for; left alone
};

struct FileCopy {
  std::string name;
  CopyOutcome outcome;
};

struct InitReport {
  // In the order of kProgramFileNames. When a copy was refused, the
  // others say what would have been done.
  std::vector<FileCopy> files;
  bool written = false;  // false: nothing was written
  bool RefusedAny() const;
};

// Creates `folder` when missing and copies the files from `from` into it,
// each one written whole (0644) through a temporary file. With a
// differing copy and `replaceChanged` false, nothing is written (not even
// the missing files) and each such copy is reported Refused. Throws InitFailure when a file or the
// folder cannot be read or made; a write that fails ends the run as a
// file write does.
InitReport InitFolder(const std::filesystem::path& from, const std::filesystem::path& folder, bool replaceChanged);

}  // namespace shell
