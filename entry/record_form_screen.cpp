#include "entry/record_form_screen.h"

#include "entry/correct_question.h"
#include "forms/show_screen.h"

namespace entry {

namespace {

// Where the form's heading puts the record number and the employer's name.
constexpr int kRecordNumberColumn = 20;
constexpr int kRecordNumberRow = 3;
constexpr int kRecordNumberWidth = 4;
constexpr int kEmployerNameColumn = 4;
constexpr int kEmployerNameRow = 5;

}  // namespace

void ShowRecordForm(data::Program& program, const FormFiles& form, std::int64_t recordNumber) {
  platform::Console& console = program.machine.console;
  console.ClrScr();
  forms::ShowScreen(program.machine, form.screen, 0);
  console.GotoXY(kRecordNumberColumn, kRecordNumberRow);
  console.WriteNumber(recordNumber, kRecordNumberWidth);
  console.GotoXY(kEmployerNameColumn, kEmployerNameRow);
  console.Write(program.EmployerNameOnFile);
}

bool CorrectUntilConfirmed(const FieldPage& page) {
  for (;;) {
    ShowPass(page);
    if (EntryPass(page) == PassEnd::Escaped) return false;
    if (AskCorrect(page.machine.console, AfterAnswer::ClearRowBelow)) return true;
  }
}

}  // namespace entry
