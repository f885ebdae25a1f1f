#pragma once
// A data file exported as CSV in one pass: its records read in blocks,
// the rows of a few blocks made side by side (platform/side_by_side.h)
// and written in file order, so any number of records takes the memory of
// those few blocks.

#include <cstddef>
#include <string>

#include "files/byte_sink.h"
#include "transfer/csv_import.h"
#include "transfer/record_columns.h"

namespace transfer {

struct ExportOutcome {
  std::size_t records = 0;
  std::size_t partialBytes = 0;  // after the last whole record, left out
};

// Writes the CSV of `dataFile` into `out`. Each record with an amount that
// import would refuse (10,000,000.00 and more, -1,000,000.00 and less) is
// said on `warn`, naming the record and the column, since export then
// import would not give it back. A file that cannot be read ends the run
// (2 to 5, or 100 for a failed read), naming it.
ExportOutcome ExportDataFile(const RecordLayout& layout, const std::string& dataFile, files::ByteSink& out,
                             const MessageHandler& warn);

}  // namespace transfer
