#pragma once
// A file a command writes in one pass: the bytes go through a buffer to a
// temporary file beside it (made at the first full buffer, owner-only),
// and become the file only at Commit: synced, renamed over the old one,
// the folder synced, as files::ReplaceFile does. A file not committed is
// never made: its temporary is removed. A failure ends the run as
// ReplaceFile's do (exit 2 for a command, naming the file and the reason).

#include <string>
#include <string_view>

#include "files/byte_sink.h"
#include "files/file_replace.h"
#include "platform/run_end.h"

namespace commands {

class OutputFile : public files::ByteSink {
 public:
  OutputFile(std::string name, files::FileSteps& steps);
  // Removes the temporary file unless committed.
  ~OutputFile() override;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Put(std::string_view bytes) override;
  // Makes what was put the whole file `name`.
  void Commit();
  const std::string& Name() const { return name_; }

  // For a set of files committed together: writes out, syncs and closes
  // the temporary, and leaves it for RenameTemporary or RemoveTemporary.
  void CloseAndLeave();

 private:
  void WriteBuffer();
  void SyncAndClose();
  [[noreturn]] void Fail(platform::ErrorSite site, int errnoValue);

  std::string name_;
  std::string temporary_;
  files::FileSteps& steps_;
  std::string buffer_;
  int fd_ = -1;
  bool created_ = false;
  bool committed_ = false;
};

// The temporary that CloseAndLeave left for `name` renamed over it (the
// folder is the caller's to sync), or removed.
void RenameTemporary(const std::string& name, files::FileSteps& steps);
void RemoveTemporary(const std::string& name, files::FileSteps& steps);

}  // namespace commands
