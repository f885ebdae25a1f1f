#pragma once
// The passes every entry screen makes over one template page: the show
// pass puts each field's current value on the form, the entry pass lets
// the operator enter the fields one by one, moving on, back, or out as
// each field is left, with the help line on Alt-H. Field numbers the
// binding table lacks are shown empty and typed into, but not stored.

#include <cstdint>
#include <span>

#include "entry/field_binding.h"
#include "forms/template_file.h"
#include "platform/machine.h"

namespace entry {

// One loaded template page and the record fields its numbers stand for:
// fields[i] is field number i + 1.
struct FieldPage {
  platform::Machine& machine;
  forms::TemplateMark mark;
  std::int16_t count;
  std::span<const FieldBinding> fields;
};

// Shows fields 1 to count with the values of their record fields.
void ShowPass(const FieldPage& page);

enum class PassEnd { AllFieldsLeft, Escaped };

// Enters the fields from field 1 until the operator moves past the last
// one or presses Esc.
PassEnd EntryPass(const FieldPage& page);

inline constexpr const char* kNoHelp = ">> NO HELP AVAILABLE <<";
inline constexpr int kHelpMilliseconds = 1000;

// Rings the bell and shows kNoHelp on row 25 for a second, then clears
// the row.
void ShowHelpLine(platform::Console& console);

}  // namespace entry
