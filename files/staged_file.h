#pragma once
// A file made in one pass: its bytes go, as they are made, to a temporary
// file beside it (owner-only), and only a finished file is put in place.
// A file destroyed before it is put in place removes its temporary file
// and leaves its name as it was, so a writer that finds a fault part-way
// simply lets it go.
//
// The system calls go through FileSteps (files/file_replace.h); a failure
// ends the run with the file layer's numbers, as ReplaceFile does.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "files/byte_sink.h"
#include "files/file_replace.h"
#include "platform/run_end.h"

namespace files {

class StagedFile : public ByteSink {
 public:
  // Creates the temporary file of `name` (a leftover of an earlier cut
  // short run is removed first). An existing `name` that its owner may not
  // write, or a directory, is refused with 5; a failure to create ends the
  // run with the open error (2 to 5).
  StagedFile(std::string name, FileSteps& steps);
  ~StagedFile() override;
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Takes the next bytes, written in blocks. A failed write removes the
  // temporary file and ends the run with 101.
  void Put(std::string_view bytes) override;
  // Writes what is held, syncs and closes the temporary file (101 on a
  // failure, the temporary file removed).
  void Finish();
  // Renames the finished file over `name` (which may exist) and syncs the
  // folder; 101 on a failure, `name` then keeping its old contents.
  void PutInPlace();

  const std::string& Name() const { return name_; }
  std::size_t Size() const { return size_; }

 private:
  friend void PutNewFilesInPlace(std::span<StagedFile* const> files, FileSteps& steps);
  void WriteHeld();
  [[noreturn]] void Fail(platform::ErrorSite site, int errnoValue);
  void Discard();

  FileSteps& steps_;
  std::string name_;
  std::string temporary_;
  int fd_ = -1;
  std::string held_;
  std::size_t size_ = 0;
  bool inPlace_ = false;
};

// Renames each finished file over its name, then syncs their folder, so
// that the files appear together: for names that do not exist yet. When a
// rename fails, the files already put in place are removed again and the
// run ends with 101, leaving none of the names.
void PutNewFilesInPlace(std::span<StagedFile* const> files, FileSteps& steps);

}  // namespace files
