#pragma once
// What the SSA holds, from the entries of NAME.filed/: the employees of the
// last efw2 entry, then those each later unfiled entry added, with each
// later w2c entry's corrections applied in order. Each entry is read from
// the record copies it keeps, through the same pairing that made its file.

#include <memory>
#include <string>
#include <vector>

#include "filed/entry_folder.h"
#include "filed/w2c_plan.h"
#include "filing/file_set.h"

namespace filed {

struct HeldW2s {
  std::vector<HeldW2> held;
  // The last efw2 entry (null when there is none: then nothing is held)
  // and what it was filed with.
  const Entry* efw2 = nullptr;
  std::shared_ptr<const FilingContext> efw2_context;
};

// `entries` must outlive the result. Throws EntryFailure when an entry's
// copies cannot be read.
HeldW2s HeldFromEntries(const std::string& set_name, const std::vector<Entry>& entries);

// The records and profile kept in `entry`.
struct EntryRecords {
  filing::FileSet set;
  std::shared_ptr<const FilingContext> context;
};
EntryRecords RecordsOf(const std::string& set_name, const Entry& entry);

}  // namespace filed
