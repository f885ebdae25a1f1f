#pragma once
// The files a command writes for file set NAME, and the rules every such
// output obeys, in one place:
// - an existing output that is not a regular file (a device, a named
//   pipe, a folder) is refused, naming it; standard output stays the way
//   to write into a pipe;
// - a link is written through to the file it names, in that file's
//   folder, and stays a link;
// - the set's own files are never an output: NAME.MPR, NAME.MPE,
//   NAME.CTR, NAME.toml, NAME.LCK (also when reached through a link or
//   under another spelling of the path), nor any data file (.MPR, .MPE,
//   .CTR, .LCK) or backup (.bak) of any set, nor anything under a
//   NAME.filed folder, which keeps what was filed;
// - the file is written whole through a temporary of the run, owner-only.
// A refusal ends the command with exit 2 before anything is written.

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/output_file.h"

namespace commands {

// Ends the command (exit 2) when `path` may not be an output of a command
// on file set `fileSetName`.
void RefuseFileSetFile(const std::string& fileSetName, const std::string& path);

// The same rules for the many outputs of one run (the IRIS set): the set's
// own files looked up once, a folder's spelling kept from one output to
// the next of the same folder.
class OutputRules {
 public:
  explicit OutputRules(const std::string& fileSetName);
  // Ends the command (exit 2) when `path` may not be an output.
  void Refuse(const std::string& path);

 private:
  struct OwnIdentity {
    const char* what;
    std::filesystem::path spelled;
    bool exists = false;
    std::pair<dev_t, ino_t> file{};
  };
  std::filesystem::path SpelledTarget(const std::string& path);

  std::string fileSetName_;
  std::filesystem::path cwd_;  // the folder relative names start in
  std::vector<OwnIdentity> own_;
  std::filesystem::path lastFolder_, lastSpelled_;
};

// The output file `path` of a command on `fileSetName`, the rules applied;
// bytes put into it replace `path` at its Commit().
std::unique_ptr<files::OutputFile> OpenOutput(const std::string& fileSetName, const std::string& path);

// Writes `bytes` as the whole output `path`.
void WriteOutput(const std::string& fileSetName, const std::string& path, std::string_view bytes);

// The file replacement of every command, with the system's own steps.
files::FileSteps& CommandFileSteps();

}  // namespace commands
