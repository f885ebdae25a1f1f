#pragma once
// A file written in one pass that replaces `name` whole: the bytes go,
// in large writes, to a temporary file beside it (owner-only), which
// Commit syncs, renames over `name` and makes durable with a sync of the
// folder, as ReplaceFile does. Until Commit, `name` keeps its old
// contents; a sink destroyed without Commit (an error, an exception)
// removes its temporary file. Failures end the run as ReplaceFile's do,
// the temporary file removed.

#include <cstdint>
#include <string>
#include <string_view>

#include "files/byte_sink.h"
#include "files/file_replace.h"
#include "platform/run_end.h"

namespace files {

class ReplacingFileSink : public ByteSink {
 public:
  // Refuses a `name` its owner may not write, then creates the temporary file.
  ReplacingFileSink(std::string name, FileSteps& steps);
  ~ReplacingFileSink() override;
  ReplacingFileSink(const ReplacingFileSink&) = delete;
  ReplacingFileSink& operator=(const ReplacingFileSink&) = delete;

  void Put(std::string_view bytes) override;
  void Commit();

 private:
  void Flush();
  [[noreturn]] void Fail(platform::ErrorSite site, int errnoValue);
  void Discard();

  std::string name_;
  std::string temporary_;
  FileSteps& steps_;
  int fd_ = -1;
  bool committed_ = false;
  std::string buffer_;
};

}  // namespace files
