#include "entry/field_passes.h"

#include <string>

#include "forms/field_entry.h"
#include "forms/field_exit.h"

namespace entry {

namespace {

constexpr int kHelpRow = 25;

const FieldBinding* BindingOf(const FieldPage& page, int fieldNumber) {
  if (fieldNumber < 1 || static_cast<std::size_t>(fieldNumber) > page.fields.size()) return nullptr;
  return &page.fields[static_cast<std::size_t>(fieldNumber - 1)];
}

std::string TextOf(const FieldBinding* binding) { return binding ? binding->TextValue() : std::string(); }
data::Real6 AmountOf(const FieldBinding* binding) { return binding ? binding->AmountValue() : data::Real6(); }

}  // namespace

void ShowPass(const FieldPage& page) {
  for (std::int16_t i = 1; i <= page.count; ++i) {
    const FieldBinding* binding = BindingOf(page, i);
    forms::ShowField(page.machine, page.mark, i, TextOf(binding), 0, AmountOf(binding));
  }
}

PassEnd EntryPass(const FieldPage& page) {
  std::int16_t i = 1;
  while (i <= page.count) {
    const FieldBinding* binding = BindingOf(page, i);
    std::string text = TextOf(binding);
    std::int32_t whole = 0;
    data::Real6 amount = AmountOf(binding);
    // A number the ring does not hold leaves the code as it is: it then
    // counts as skipped, so a faulty template cannot hold the pass on one
    // field for ever.
    forms::FieldExit exitCode = forms::ExitSkip;
    forms::EnterField(page.machine, page.mark, i, text, whole, amount, exitCode);
    switch (exitCode) {
      case forms::ExitDone:
        if (binding) binding->Store(text, amount);
        ++i;
        break;
      case forms::ExitSkip:
        ++i;
        break;
      case forms::ExitBack:
        if (i > 1) --i;
        break;
      case forms::ExitEscape:
        return PassEnd::Escaped;
      case forms::ExitHelp:
        ShowHelpLine(page.machine.console);
        break;
      default:
        break;  // the same field again
    }
  }
  return PassEnd::AllFieldsLeft;
}

void ShowHelpLine(platform::Console& console) {
  console.GotoXY(1, kHelpRow);
  console.Write('\a');
  console.Write(kNoHelp);
  console.Delay(kHelpMilliseconds);
  console.GotoXY(1, kHelpRow);
  console.ClrEol();
}

}  // namespace entry
