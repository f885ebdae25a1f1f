// What the main program does around each entry screen: asks before the
// employer file is replaced, looks up the employer's name for the
// employee and contractor screens, and creates an empty data file where
// none exists yet. Each holds the file set's lock from the first check to
// the end of its screen.

#include "entry/entry_screens.h"
#include "files/file_exists.h"
#include "shell/shell_steps.h"

namespace shell {

namespace {

constexpr int kPromptColumn = 23;
constexpr int kPromptRow = 24;
constexpr const char* kOverwritePrompt = "File Already Exists.  OverWrite? (Y/N)";

// Asks at the bottom of the screen and erases the question again. An
// extended key is read whole, so its second code does not reach the menu.
bool OperatorAllowsOverwrite(platform::Console& console) {
  console.GotoXY(kPromptColumn, kPromptRow);
  console.Write(kOverwritePrompt);
  int key = console.ReadKey();
  if (key == platform::kKeyExtended) console.ReadKey();
  console.GotoXY(kPromptColumn, kPromptRow);
  console.ClrEol();
  return key == 'Y' || key == 'y';
}

void LookUpEmployerName(data::Program& program) {
  if (!files::FileExists(program.EmployerFileName())) {
    program.EmployerNameOnFile = data::kEmployerNotOnFile;
    return;
  }
  data::ReadFirstRecord(program.EmployerFile, program.Employer);
  program.EmployerNameOnFile = program.Employer.EmployerName.Str().substr(0, data::kEmployerNameOnFileLength);
}

void CreateWhenAbsent(files::RecordFile& file) {
  if (files::FileExists(file.Name())) return;
  file.Create();
  file.Close();
}

}  // namespace

void PrepareEmployerEntry(data::Program& program) {
  FileSetWork work(program);
  if (!work.Taken()) return;
  if (files::FileExists(program.EmployerFileName()) && !OperatorAllowsOverwrite(program.machine.console)) return;
  ClearScreen(program);
  entry::EnterEmployer(program);
  ClearScreen(program);
}

void PrepareEmployeeEntry(data::Program& program) {
  FileSetWork work(program);
  if (!work.Taken()) return;
  LookUpEmployerName(program);
  CreateWhenAbsent(program.EmployeeFile);
  entry::EnterEmployees(program);
  ClearScreen(program);
}

void PrepareContractorEntry(data::Program& program) {
  FileSetWork work(program);
  if (!work.Taken()) return;
  LookUpEmployerName(program);
  CreateWhenAbsent(program.ContractorFile);
  entry::EnterContractors(program);
  ClearScreen(program);
}

}  // namespace shell
