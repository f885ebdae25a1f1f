#pragma once
// The printing runs: W-2 and 1099 forms on continuous preprinted paper,
// with summary pages, on the printer of the machine. A failed read or
// printer write ends the run; what was printed before stays printed.

#include <cstdint>

#include "data/program.h"

namespace print {

// The W-2 of the employee in memory with the employer in memory, numbered
// `number`; adds nothing to the totals.
void PrintW2Form(data::Program& program, std::int16_t number);
// Every employee's W-2, with a summary page after every 42nd form and
// after the last. Reads the employer file and the employee file itself.
void PrintAllW2Forms(data::Program& program);
// The 1099 of the contractor in memory with the employer in memory. The
// all-forms run fills the employer's name and second address line and the
// contractor's name with blanks to 30 characters and the city to 20
// first; the single-form print does the same, though the form prints alike.
void Print1099Form(data::Program& program);
// Every contractor's 1099 followed by the summary page. Reads the employer
// file and the contractor file itself.
void PrintAll1099Forms(data::Program& program);

// Fill the texts whose printed width the layouts rely on with blanks, in
// memory only: the employer's name and second address line to 30, and the
// contractor's name to 30 and city to 20.
void PadEmployerForPrinting(data::EmployerRecord& employer);
void PadContractorForPrinting(data::ContractorRecord& contractor);

}  // namespace print
