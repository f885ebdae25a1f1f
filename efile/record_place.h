#pragma once
// Where a record of an electronic filing comes from, for its messages, and
// the building of one record with its texts reported and a value it
// cannot hold turned into an error.

#include <string>
#include <vector>

#include "data/records.h"
#include "efile/fixed_record.h"
#include "efile/record_error.h"
#include "efile/text_note.h"
#include "efile/writer_report.h"

namespace efile {

struct RecordPlace {
  const std::string& file_name;
  int record;
  const data::EmployeeRecord* employee;  // null for the employer record

  // "NAME.MPE record 3 (DOE, JANE): ", made only for a message.
  std::string Prefix() const;
};

// The warning that a text of `place` was written other than given.
TextNote NoteOf(const RecordPlace& place, const ChangedText& change);

// The error of `place` for a value its record cannot hold.
RecordError ErrorOf(const RecordPlace& place, const FieldValueError& error);

// Clears `record` and fills it through `fill`, reporting its changed texts
// and turning a value the file cannot hold into a reported error; false
// on an error.
template <typename Fill>
bool Built(const RecordPlace& place, WriterReport& report, RecordBuilder& record, Fill fill) {
  record.Clear();
  try {
    fill(record);
    for (const ChangedText& change : record.Changes()) report.Note(NoteOf(place, change));
    return true;
  } catch (const FieldValueError& error) {
    report.Error(ErrorOf(place, error));
    return false;
  }
}

}  // namespace efile
