#pragma once
// The CSV files of the 1099s for the IRS's IRIS portal: one form type a
// file, at most 100 forms a file, the template's columns in order. Pure:
// the caller checks the file set first and writes the files.

#include <string>
#include <vector>

#include "efile/iris_columns.h"
#include "efile/record_error.h"
#include "efile/text_note.h"
#include "filing/file_set.h"
#include "filing/profile.h"

namespace efile {

inline constexpr std::size_t kIrisFormsPerFile = 100;

struct IrisFile {
  std::string name;  // "NEC-1", "MISC-2": PREFIX-name.csv
  IrisForm form;
  std::size_t forms;
  std::string bytes;  // RFC 4180, UTF-8, CRLF, a header row
};

struct IrisOutput {
  std::vector<IrisFile> files;  // NEC files first; none for a form without forms
  std::vector<TextNote> notes;  // texts folded or cut
  // Texts the IRS does not take; when there are any, no files.
  std::vector<RecordError> errors;
};

// The files of `set` (which must hold an employer record) for the
// profile's tax year.
IrisOutput WriteIris(const filing::FileSet& set, const filing::Profile& profile);

// One CSV row: fields quoted when they hold a comma, a quote or a line
// break, CRLF at the end.
std::string CsvRow(const std::vector<std::string>& fields);

}  // namespace efile
