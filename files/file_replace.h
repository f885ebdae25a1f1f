#pragma once
// Replacing a whole file so that a crash or a full disk leaves either the
// old contents or the new ones, never an empty or half-written file: the
// new bytes go to a temporary file beside the old one (owner-only), which
// is synced, renamed over the old name, and the folder synced.
//
// The system calls it makes go through FileSteps, one virtual each, so a
// test can make any one of them fail.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "files/byte_sink.h"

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

// The name of the temporary file that ReplaceFile writes beside `name`.
std::string ReplacementName(const std::string& name);

// Makes `bytes` the whole contents of the file `name` (created owner-only
// when absent). An existing file that its owner may not write, or a
// directory, is refused with 5 before anything is written. A failure to
// create the temporary file ends the run with the open error (2 to 5);
// a failed write, sync, close or rename ends it with 101. In every
// failure the temporary file is removed and, up to the rename, `name`
// keeps its old contents; a failed sync of the folder after the rename
// leaves the new contents and still ends the run with 101.
void ReplaceFile(const std::string& name, std::span<const std::uint8_t> bytes, FileSteps& steps);

// A file replaced as ReplaceFile does, its bytes put as a writer makes
// them: they go in large writes to the temporary file, which Commit syncs
// and renames over `name`; a sink destroyed without Commit removes it,
// leaving `name` as it was. Failures end the run as ReplaceFile's do.
class ReplacingFileSink : public ByteSink {
 public:
  ReplacingFileSink(std::string name, FileSteps& steps);
  ~ReplacingFileSink() override;
  ReplacingFileSink(const ReplacingFileSink&) = delete;
  ReplacingFileSink& operator=(const ReplacingFileSink&) = delete;

  void Put(std::string_view bytes) override;
  void Commit();

 private:
  struct Temporary;
  void Flush();

  static constexpr std::size_t kBufferBytes = 1 << 20;
  std::string name_;
  FileSteps& steps_;
  std::unique_ptr<Temporary> temporary_;
  std::string buffer_;
  bool committed_ = false;
};

// Syncs the folder that `name` lies in, so that the file's own entry in it
// (a file created since the last sync) is on the disk too; a failure ends
// the run with 101.
void SyncFolderOf(const std::string& name, FileSteps& steps);

}  // namespace files
