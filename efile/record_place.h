#pragma once
// Where a record of an electronic filing comes from, for its messages, and
// the building of one record with its texts noted and a value it cannot
// hold turned into an error.

#include <string>
#include <vector>

#include "data/records.h"
#include "efile/fixed_record.h"
#include "efile/record_error.h"
#include "efile/text_note.h"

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

// Clears `record` and fills it through `fill`, noting its changed texts
// and turning a value the file cannot hold into an error; false on an
// error.
template <typename Fill>
bool Built(const RecordPlace& place, std::vector<TextNote>& notes, std::vector<RecordError>& errors,
           RecordBuilder& record, Fill fill) {
  record.Clear();
  try {
    fill(record);
    for (const ChangedText& change : record.Changes()) notes.push_back(NoteOf(place, change));
    return true;
  } catch (const FieldValueError& error) {
    errors.push_back({place.file_name, place.record, place.Prefix() + "error: " + error.what()});
    return false;
  }
}

}  // namespace efile
