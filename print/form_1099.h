#pragma once
// One 1099 form: 23 lines that put the payer's and the contractor's data
// into the boxes of a preprinted form.

#include <string>

#include "data/program.h"

namespace print {

// Composes onto `text` the 1099 of the contractor in memory with the
// employer in memory; Print1099Form prints it alone.
void Compose1099Form(const data::Program& program, std::string& text);
// The same for the employer `r` and the contractor `c`.
void Compose1099Form(const data::EmployerRecord& r, const data::ContractorRecord& c, std::string& text);

}  // namespace print
