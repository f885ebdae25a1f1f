#include "review/record_form.h"

#include <array>
#include <cstring>

#include "entry/correct_question.h"
#include "entry/field_passes.h"
#include "entry/record_fields.h"
#include "entry/record_form_screen.h"
#include "forms/template_file.h"

namespace review {

namespace {

// The form's own legend says Esc quits, as it drops a record being typed;
// here Esc ends the typing and asks "Correct?" with the values as they stand.
constexpr int kLegendRow = 24;
constexpr const char* kReviewLegend = " Enter:next BkSp:back Esc:done";

// Passes over the page until the question is answered Y (true) or Esc
// (false). Esc in a field ends the pass: the form is shown again with the
// values as they stand, so the question never stands under a value half
// typed that is not kept.
bool CorrectUntilAnswered(const entry::FieldPage& page) {
  for (;;) {
    entry::ShowPass(page);
    if (entry::EntryPass(page) == entry::PassEnd::Escaped) entry::ShowPass(page);
    switch (entry::AskCorrectOrEscape(page.machine.console, entry::AfterAnswer::ClearRowBelow)) {
      case entry::Answer::Yes:
        return true;
      case entry::Answer::Escape:
        return false;
      case entry::Answer::No:
        break;
    }
  }
}

template <typename Record, std::size_t N>
std::optional<std::vector<std::uint8_t>> Correct(data::Program& program, std::span<const std::uint8_t> stored,
                                                 std::int64_t recordNumber, const entry::FormFiles& form,
                                                 std::array<entry::FieldBinding, N> (*bind)(Record&)) {
  platform::Machine& machine = program.machine;
  Record record;
  std::memcpy(&record, stored.data(), sizeof(Record));
  machine.console.NormVideo();
  entry::ShowRecordForm(program, form, recordNumber);
  machine.console.GotoXY(1, kLegendRow);
  machine.console.Write(kReviewLegend);
  machine.console.ClrEol();
  forms::TemplateMark mark = 0;
  std::int16_t count = 0;
  forms::LoadTemplate(machine, form.fieldTemplate, 1, mark, count);
  const std::array<entry::FieldBinding, N> fields = bind(record);
  bool confirmed = CorrectUntilAnswered(entry::FieldPage{machine, mark, count, fields});
  machine.arena.Release(mark);
  if (!confirmed) return std::nullopt;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
  return std::vector<std::uint8_t>(bytes, bytes + sizeof(Record));
}

}  // namespace

std::optional<std::vector<std::uint8_t>> CorrectOnForm(data::Program& program, const RecordList& list,
                                                       std::int64_t index) {
  if (list.kind == ListKind::Employees) {
    return Correct<data::EmployeeRecord>(program, list.Record(index), index + 1, entry::kEmployeeForm,
                                         entry::EmployeeFields);
  }
  return Correct<data::ContractorRecord>(program, list.Record(index), index + 1, entry::kContractorForm,
                                         entry::ContractorFields);
}

}  // namespace review
