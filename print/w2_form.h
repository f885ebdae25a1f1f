#pragma once
// One W-2 form: 34 lines that put the employer's and the employee's data
// into the boxes of a preprinted form.

#include <cstdint>
#include <string>

#include "data/program.h"

namespace print {

// Composes onto `text` the W-2 of the employee in memory with the employer
// in memory, with `number` at its top. The number is wider than the one
// the single-form print takes, so that the forms of a long all-forms run
// keep counting past 32767.
void ComposeW2Form(const data::Program& program, std::int32_t number, std::string& text);
// The same for the employer `r` and the employee `e`.
void ComposeW2Form(const data::EmployerRecord& r, const data::EmployeeRecord& e, std::int32_t number,
                   std::string& text);

}  // namespace print
