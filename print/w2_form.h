#pragma once
// One W-2 form: 34 lines that put the employer's and the employee's data
// into the boxes of a preprinted form.

#include <cstdint>

#include "data/program.h"

namespace print {

// The W-2 of the employee in memory with the employer in memory, with
// `number` at its top. The all-forms run numbers past 32767 with it, so
// that its forms keep their order numbers however long the file is.
void PrintW2FormNumbered(data::Program& program, std::int32_t number);

}  // namespace print
