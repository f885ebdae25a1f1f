// The employer screen: the employer record is typed on an empty form,
// reviewed until the operator confirms it, and then replaces the employer
// file as a whole.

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

constexpr const char* kEmployerForm = "Form.002";
constexpr const char* kEmployerTemplate = "Employer.Tmp";

// The employer file ends up holding exactly the confirmed record; a crash
// or a full disk on the way leaves the previous file as it was.
void ReplaceEmployerFile(data::Program& program) {
  auto bytes = data::Encode(program.Employer);
  files::ReplaceFile(program.EmployerFile.Name(), std::span<const std::uint8_t>(bytes), *program.fileSteps);
}

}  // namespace

void EnterEmployer(data::Program& program) {
  platform::Machine& machine = program.machine;
  machine.console.ClrScr();
  forms::ShowScreen(machine, kEmployerForm, 0);
  data::ClearForEntry(program.Employer);
  forms::TemplateMark mark = 0;
  std::int16_t count = 0;
  forms::LoadFieldPage(machine, kEmployerTemplate, 1, mark, count);
  auto fields = EmployerFields(program.Employer);
  const FieldPage page{machine, mark, count, fields};
  // Esc only ends a pass: the one way out of this screen is a Y.
  do {
    ShowPass(page);
    EntryPass(page);
  } while (!AskCorrect(machine.console, AfterAnswer::EraseQuestion));
  ReplaceEmployerFile(program);
  machine.arena.Release(mark);
}

}  // namespace entry
