#pragma once
// The IRIS CSV files of the new originals a 1099 correction needs, in the
// iris layout: one form type a file, at most 100 forms a file, named
// NEC-C1, MISC-C1, ... (PREFIX-NEC-C1.csv).

#include <vector>

#include "efile/iris_writer.h"
#include "filed/corrections_1099.h"
#include "filing/file_set.h"
#include "filing/profile.h"

namespace filed {

// `now` gives the employer; the forms are those of `corrections`.
efile::IrisOutput NewOriginalFiles(const Corrections1099& corrections, const filing::FileSet& now,
                                   const filing::Profile& profile);

}  // namespace filed
