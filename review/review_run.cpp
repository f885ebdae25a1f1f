#include "review/review_run.h"

#include <cstring>

#include "files/file_exists.h"
#include "files/file_set_lock.h"
#include "platform/run_end.h"
#include "review/review_screen.h"

namespace review {

namespace {

constexpr int kNoticeColumn = 10;
constexpr int kNoticeRow = 12;

[[noreturn]] void LeaveWithNotice(data::Program& program, const std::string& notice) {
  platform::Console& console = program.machine.console;
  console.NormVideo();
  console.ClrScr();
  console.GotoXY(kNoticeColumn, kNoticeRow);
  console.Write(notice);
  console.Delay(kLockNoticeMilliseconds);
  console.ClrScr();
  throw platform::RunEnd(kExitFileSetInUse, notice);
}

void TakeLock(data::Program& program, files::FileSetLock& lock, const std::string& fileSetName) {
  switch (lock.TryAcquire(fileSetName)) {
    case files::FileSetLock::Result::Acquired:
      return;
    case files::FileSetLock::Result::HeldElsewhere:
      LeaveWithNotice(program, "File set " + fileSetName + " is in use by another operator.");
    case files::FileSetLock::Result::Failed:
      LeaveWithNotice(program, files::LockFileName(fileSetName) + " cannot be locked: " + std::strerror(lock.Errno()));
  }
}

// The name the entry forms show at their top; a missing or damaged
// employer file is no reason to refuse a review.
void LookUpEmployerName(data::Program& program) {
  program.EmployerNameOnFile = data::kEmployerNotOnFile;
  if (!files::FileExists(program.EmployerFileName())) return;
  program.EmployerFile.OpenExisting();
  if (program.EmployerFile.Size() > 0) {
    program.EmployerFile.Read(&program.Employer);
    program.EmployerNameOnFile = program.Employer.EmployerName.Str().substr(0, data::kEmployerNameOnFileLength);
  }
  program.EmployerFile.Close();
}

}  // namespace

void ReviewFileSet(data::Program& program, const std::string& fileSetName) {
  platform::Machine& machine = program.machine;
  machine.console.TakeNormalColoursFromScreen();
  program.BindFileSet(fileSetName);
  files::FileSetLock lock;
  TakeLock(program, lock, fileSetName);
  // As in the interactive program, a printer that cannot be opened only
  // matters when something is printed.
  if (!machine.printer.IsOpen()) machine.printer.Open(platform::kPrinterName);
  LookUpEmployerName(program);
  RunReviewScreen(program, ChecksOfFileSet(fileSetName));
  machine.console.NormVideo();
  machine.console.ClrScr();
}

}  // namespace review
