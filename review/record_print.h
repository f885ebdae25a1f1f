#pragma once
// One stored record's form on LPT1, printed as the single-form prints of
// the printing menus print the first record: the employer read from its
// file, the W-2 with its record number at the top, the 1099 with the
// same blank padding the all-forms run gives it.

#include <cstdint>

#include "data/program.h"
#include "review/record_list.h"

namespace review {

enum class PrintResult { Printed, NoEmployerFile };

PrintResult PrintRecordForm(data::Program& program, const RecordList& list, std::int64_t index);

}  // namespace review
