#pragma once
// A file written in one pass and put in place whole: the bytes go, through
// a buffer, to a temporary file of this run beside the target (see
// temporary_name.h), locked while it is written; Commit() syncs it, renames
// it over the target and syncs the folder. Until then the target keeps its
// old contents; an OutputFile destroyed without Commit() removes its
// temporary. Leftovers of runs that died are cleared the first time a
// process writes into their folder.
//
// The target is resolved as output_target.h says (links followed, what is
// not a regular file refused). The new file is owner-only (whatever the
// umask), and a file that existed keeps its owner and group where the
// system lets the run give them.
//
// Every failure ends the run with the file layer's error numbers (2 to 5
// when the temporary cannot be made, 101 for a failed write, sync, close
// or rename), the temporary removed; the reason names the file.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/byte_sink.h"
#include "files/file_replace.h"
#include "files/output_target.h"
#include "platform/run_end.h"

namespace files {

class OutputFile : public ByteSink {
 public:
  OutputFile(const std::string& name, FileSteps& steps);
  ~OutputFile() override;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Put(std::string_view bytes) override;
  // Writes what the buffer holds, syncs and closes the temporary: the new
  // contents are whole on the disk, not yet in place.
  void Finish();
  // Renames the finished temporary over the target. The folder is not
  // synced: SyncFolderOf(Target()) makes the rename durable.
  void PutInPlace();
  // Finish, PutInPlace and the folder's sync.
  void Commit();

  const std::string& Name() const { return target_.name; }
  // The file that is replaced (the end of the name's links).
  const std::string& Target() const { return target_.path; }
  const std::string& TemporaryName() const { return temporary_; }
  bool TargetExisted() const { return target_.exists; }
  std::uint64_t BytesPut() const { return put_; }

 private:
  void Flush();
  void WriteOut(const char* bytes, std::size_t count);
  [[noreturn]] void Fail(int number, platform::ErrorSite site, int errnoValue);
  void Discard();

  FileSteps& steps_;
  OutputTarget target_;
  std::string temporary_;
  int fd_ = -1;
  bool finished_ = false;
  bool inPlace_ = false;
  std::unique_ptr<char[]> buffer_;
  std::size_t room_ = 0;
  std::size_t held_ = 0;
  std::uint64_t put_ = 0;
};

}  // namespace files
