// The employee and contractor screens: records are added one after
// another at the end of their file, each typed on a fresh form, reviewed,
// and appended and synced to the disk the moment the operator confirms it.
// Esc drops the record being typed and ends the screen.

#include <cstdint>
#include <span>

#include "entry/correct_question.h"
#include "entry/entry_screens.h"
#include "entry/field_passes.h"
#include "entry/record_fields.h"
#include "forms/show_screen.h"
#include "forms/template_file.h"
#include "files/file_replace.h"

namespace entry {

namespace {

constexpr int kRecordNumberColumn = 20;
constexpr int kRecordNumberRow = 3;
constexpr int kRecordNumberWidth = 4;
constexpr int kEmployerNameColumn = 4;
constexpr int kEmployerNameRow = 5;

struct FormFiles {
  const char* screen;
  const char* fieldTemplate;
};

void ShowHeading(data::Program& program, std::int64_t recordNumber) {
  platform::Console& console = program.machine.console;
  console.GotoXY(kRecordNumberColumn, kRecordNumberRow);
  console.WriteNumber(recordNumber, kRecordNumberWidth);
  console.GotoXY(kEmployerNameColumn, kEmployerNameRow);
  console.Write(program.EmployerNameOnFile);
}

enum class Outcome { Confirmed, Dropped };

// Passes over the form until the record is confirmed or Esc drops it.
Outcome ReviewUntilConfirmed(const FieldPage& page) {
  for (;;) {
    ShowPass(page);
    if (EntryPass(page) == PassEnd::Escaped) return Outcome::Dropped;
    if (AskCorrect(page.machine.console, AfterAnswer::ClearRowBelow)) return Outcome::Confirmed;
  }
}

template <typename Record, std::size_t N>
void AddRecords(data::Program& program, files::RecordFile& file, Record& record, const FormFiles& form,
                const std::array<FieldBinding, N>& fields) {
  platform::Machine& machine = program.machine;
  file.OpenExisting();
  file.Seek(file.Size());
  std::int64_t recordNumber = file.Position() + 1;
  bool folderSynced = false;
  for (Outcome outcome = Outcome::Confirmed; outcome == Outcome::Confirmed;) {
    machine.console.ClrScr();
    forms::ShowScreen(machine, form.screen, 0);
    ShowHeading(program, recordNumber);
    data::ClearForEntry(record);
    forms::TemplateMark mark = 0;
    std::int16_t count = 0;
    forms::LoadFieldPage(machine, form.fieldTemplate, 1, mark, count);
    outcome = ReviewUntilConfirmed(FieldPage{machine, mark, count, fields});
    if (outcome == Outcome::Confirmed) {
      file.Write(&record);
      file.Sync();
      // The file may have been created empty just before this screen: its
      // entry in the folder must reach the disk with its first record.
      if (!folderSynced) files::SyncFolderOf(file.Name(), *program.fileSteps);
      folderSynced = true;
      ++recordNumber;
    }
    machine.arena.Release(mark);
  }
  file.Close();
}

}  // namespace

void EnterEmployees(data::Program& program) {
  AddRecords(program, program.EmployeeFile, program.Employee, FormFiles{"Form.003", "W2.Tmp"},
             EmployeeFields(program.Employee));
}

void EnterContractors(data::Program& program) {
  AddRecords(program, program.ContractorFile, program.Contractor, FormFiles{"Form.004", "1099.Tmp"},
             ContractorFields(program.Contractor));
}

}  // namespace entry
