#pragma once
// The files made from what has been filed: the EFW2 of the employees never
// filed, and the EFW2C file of every W-2 that differs from what the SSA
// holds. Pure: the caller reads the entries and the file set, checks the
// records first and writes the bytes.

#include <string>
#include <vector>

#include "efile/efw2_writer.h"
#include "efile/efw2c_writer.h"
#include "files/byte_sink.h"
#include "filed/held_w2s.h"
#include "filing/file_set.h"
#include "filing/profile.h"

namespace filed {

// The record numbers (from 1) of the employees of `set` that no entry
// holds, in file order.
std::vector<int> UnfiledRecords(const HeldW2s& held, const filing::FileSet& set, const filing::Profile& profile);

// The EFW2 file of those employees, in one pass onto `sink`, each named by
// its record number in what `report` is told; what the file holds.
efile::Efw2Summary WriteUnfiledEfw2(const std::vector<int>& records, const filing::FileSet& set,
                                    const filing::Profile& profile, files::ByteSink& sink,
                                    efile::WriterReport& report);

struct W2cFile {
  W2cPlan plan;
  std::string bytes;  // empty when there is nothing to correct or it is refused
  efile::Efw2cSummary summary;
  // Why no file can be made ("no efw2 entry yet", a change of EIN ...).
  std::vector<std::string> refusals;
};

// The EFW2C file of `set` against what the SSA holds.
W2cFile WriteW2cFile(const HeldW2s& held, const filing::FileSet& set, const filing::Profile& profile);

// The context of the file set now.
FilingContext ContextNow(const filing::FileSet& set, const filing::Profile& profile);

}  // namespace filed
