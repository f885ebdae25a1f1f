#include "efile/record_place.h"

#include "filing/w2_boxes.h"

namespace efile {

std::string RecordPlace::Prefix() const {
  if (employee == nullptr) return file_name + ": ";
  return file_name + " record " + std::to_string(record) + " (" + filing::EmployeeDisplayName(*employee) + "): ";
}

TextNote NoteOf(const RecordPlace& place, const ChangedText& change) {
  const LayoutField& field = *change.field;
  std::string message = place.Prefix() + "warning: " + std::string(change.record_id) + " " +
                        std::to_string(field.start) + "-" + std::to_string(field.start + field.length - 1) +
                        " " + std::string(field.title) + ": \"" + change.given + "\" is ";
  message += change.change == ChangedText::Change::kCut
                 ? "cut to its " + std::to_string(field.length) + " characters"
                 : "written without its accents as \"" + change.written + "\"";
  return {place.file_name, place.record, change.given, std::move(message)};
}

RecordError ErrorOf(const RecordPlace& place, const FieldValueError& error) {
  return {place.file_name, place.record, place.Prefix() + "error: " + error.what()};
}

}  // namespace efile
