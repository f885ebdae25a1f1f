#pragma once
// The form an employee or contractor record is typed or corrected on: its
// screen, headed with the record's number in its file and the employer's
// name, and the passes over its fields that end when Correct? is answered.

#include <cstdint>

#include "data/program.h"
#include "entry/field_passes.h"

namespace entry {

// The screen image and the field template of a record's form.
struct FormFiles {
  const char* screen;
  const char* fieldTemplate;
};

inline constexpr FormFiles kEmployeeForm{"Form.003", "W2.Tmp"};
inline constexpr FormFiles kContractorForm{"Form.004", "1099.Tmp"};

// Clears the screen and shows the form's screen with `recordNumber` and
// the employer's name on file in its heading.
void ShowRecordForm(data::Program& program, const FormFiles& form, std::int64_t recordNumber);

// Passes over the page until Correct? is answered Y (true) or Esc is
// pressed in a field (false).
bool CorrectUntilConfirmed(const FieldPage& page);

}  // namespace entry
