// One session at a time works on a file set: two operators adding records
// at once would each write at the end their screen found, one over the
// other's confirmed record.

#include "shell/shell_steps.h"

namespace shell {

namespace {
constexpr int kNoticeColumn = 35;
}  // namespace

FileSetWork::FileSetWork(data::Program& program) : program_(program) {
  switch (program.FileSetLock.TryAcquire(program.FileSetName)) {
    case files::FileSetLock::Result::Acquired:
      taken_ = true;
      break;
    case files::FileSetLock::Result::HeldElsewhere:
      MissingFileNotice(program, program.FileSetName + " Is in Use by Another Session", kNoticeColumn);
      ClearScreen(program);
      break;
    case files::FileSetLock::Result::Failed:
      // No lock file can be made (a read-only folder): the data files'
      // own checks speak for themselves, and reading still works.
      taken_ = true;
      break;
  }
}

FileSetWork::~FileSetWork() {
  if (taken_) program_.FileSetLock.Release();
}

}  // namespace shell
