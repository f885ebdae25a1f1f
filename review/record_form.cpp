#include "review/record_form.h"

#include <array>
#include <cstring>

#include "entry/correct_question.h"
#include "entry/field_passes.h"
#include "entry/record_fields.h"
#include "forms/show_screen.h"
#include "forms/template_file.h"

namespace review {

namespace {

// Where the entry screens put the record number and the employer's name.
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

// Passes over the form until Correct? is answered Y (true) or Esc (false).
bool CorrectUntilConfirmed(const entry::FieldPage& page) {
  for (;;) {
    entry::ShowPass(page);
    if (entry::EntryPass(page) == entry::PassEnd::Escaped) return false;
    if (entry::AskCorrect(page.machine.console, entry::AfterAnswer::ClearRowBelow)) return true;
  }
}

template <typename Record, std::size_t N>
std::optional<std::vector<std::uint8_t>> Correct(data::Program& program, std::span<const std::uint8_t> stored,
                                                 std::int64_t recordNumber, const FormFiles& form,
                                                 std::array<entry::FieldBinding, N> (*bind)(Record&)) {
  platform::Machine& machine = program.machine;
  Record record;
  std::memcpy(&record, stored.data(), sizeof(Record));
  machine.console.NormVideo();
  machine.console.ClrScr();
  forms::ShowScreen(machine, form.screen, 0);
  ShowHeading(program, recordNumber);
  forms::TemplateMark mark = 0;
  std::int16_t count = 0;
  forms::LoadTemplate(machine, form.fieldTemplate, 1, mark, count);
  const std::array<entry::FieldBinding, N> fields = bind(record);
  bool confirmed = CorrectUntilConfirmed(entry::FieldPage{machine, mark, count, fields});
  machine.arena.Release(mark);
  if (!confirmed) return std::nullopt;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
  return std::vector<std::uint8_t>(bytes, bytes + sizeof(Record));
}

}  // namespace

std::optional<std::vector<std::uint8_t>> CorrectOnForm(data::Program& program, const RecordList& list,
                                                       std::int64_t index) {
  if (list.kind == ListKind::Employees) {
    return Correct<data::EmployeeRecord>(program, list.Record(index), index + 1, FormFiles{"Form.003", "W2.Tmp"},
                                         entry::EmployeeFields);
  }
  return Correct<data::ContractorRecord>(program, list.Record(index), index + 1, FormFiles{"Form.004", "1099.Tmp"},
                                         entry::ContractorFields);
}

}  // namespace review
