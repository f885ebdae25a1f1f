#pragma once
// Replacing a whole file so that a crash or a full disk leaves either the
// old contents or the new ones, never an empty or half-written file: the
// new bytes go to a temporary file of the run beside the old one
// (owner-only), which is synced, renamed over the old name, and the folder
// synced.
//
// The system calls it makes go through FileSteps, one virtual each, so a
// test can make any one of them fail.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace files {

// Each step returns what the system call returns (-1 with errno set on a
// failure).
class FileSteps {
 public:
  virtual ~FileSteps() = default;
  // Creates `path` for writing, owner-only; fails when it exists.
  virtual int CreateExclusive(const std::string& path);
  virtual ssize_t Write(int fd, const void* bytes, std::size_t count);
  virtual int Sync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const std::string& from, const std::string& to);
  virtual int Unlink(const std::string& path);
  virtual int OpenDirectory(const std::string& path);
};

// Makes `bytes` the whole contents of the file `name` (created owner-only
// when absent), through an OutputFile (output_file.h): a link is written
// through, an existing file that its owner may not write, or one that is
// not a regular file, is refused with 5 before anything is written. A
// failure to create the temporary file ends the run with the open error
// (2 to 5); a failed write, sync, close or rename ends it with 101. In
// every failure the temporary file is removed and, up to the rename,
// `name` keeps its old contents; a failed sync of the folder after the
// rename leaves the new contents and still ends the run with 101.
void ReplaceFile(const std::string& name, std::span<const std::uint8_t> bytes, FileSteps& steps);

// Syncs the folder that `name` lies in, so that the file's own entry in it
// (a file created since the last sync) is on the disk too; a failure ends
// the run with 101.
void SyncFolderOf(const std::string& name, FileSteps& steps);

}  // namespace files
