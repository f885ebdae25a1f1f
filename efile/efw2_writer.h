#pragma once
// The EFW2 file of one employer, written in one pass: the employer's RA
// and RE, then each employee's RW and RO as the employee comes, then the
// totals. Pure: records and profile in, bytes to a sink out, and what the
// file cannot hold or writes other than given said to a report as each
// record is built. The caller checks the records first and decides what
// becomes of the bytes.

#include <string>
#include <vector>

#include "efile/efw2_file.h"
#include "efile/efw2_records.h"
#include "efile/record_place.h"
#include "efile/record_error.h"
#include "efile/text_note.h"
#include "efile/writer_report.h"
#include "files/byte_sink.h"
#include "filing/file_set.h"
#include "filing/profile.h"
#include "filing/totals.h"
#include "filing/w2_boxes.h"

namespace efile {

// The names of the files the records come from, for the messages.
struct Efw2Sources {
  std::string employer_file_name;  // "NAME.MPR"
  std::string employee_file_name;  // "NAME.MPE"
};

// RA and RE of the employer, from its record and the profile. What the
// RE writes other than stored and what it cannot hold go to `report`; the
// RA repeats the employer's texts in fields as long, so its notes are the
// RE's, said once, and its errors are said only when the RE had none.
struct EmployerRecords {
  std::string ra, re;
  bool sound = true;  // no error reported
};
EmployerRecords BuildEmployerRecords(const Efw2Layout& layout, const data::EmployerRecord& employer,
                                     const filing::Profile& profile, const RecordPlace& source,
                                     WriterReport& report);

// The RW of each employee and its RO, built from the W-2's boxes into
// records kept from one employee to the next.
class EmployeeRecords {
 public:
  EmployeeRecords(const Efw2Layout& layout, const filing::Profile& profile);
  // Builds the RW and, when the employee has allocated tips and `with_ro`,
  // the RO; what they write other than given and what they cannot hold go
  // to `report`. False on an error.
  bool Build(const filing::W2Boxes& w2, const RecordPlace& source, WriterReport& report, bool with_ro = true);
  const RecordBuilder& Rw() const { return rw_; }
  // The RO of the last Build; null when it made none.
  const RecordBuilder* Ro() const { return has_ro_ ? &ro_ : nullptr; }

 private:
  RecordBuilder rw_, ro_;
  EmployeeFields fields_;
  bool has_ro_ = false;
};

class Efw2Writer {
 public:
  // Builds RA and RE from `employer` and the profile and puts them on
  // `sink`. `layout` is the profile's tax year's.
  Efw2Writer(const Efw2Layout& layout, const data::EmployerRecord& employer, const filing::Profile& profile,
             Efw2Sources sources, files::ByteSink& sink, WriterReport& report);

  // Builds the RW of employee record `record` (from 1), and its RO when it
  // has allocated tips, from its boxes (MapEmployee with the employer) and
  // puts them on the sink. A value the file cannot hold is reported and
  // returns false; from the first such error on nothing more is put.
  bool AddEmployee(const filing::W2Boxes& w2, const data::EmployeeRecord& employee, int record);
  // The same for an employee whose RW and RO (none when null) were built
  // ahead by EmployeeRecords, what that reported said already: `built`
  // false (an error) closes the gate.
  bool AddBuiltEmployee(bool built, const BuiltRecord& rw, const BuiltRecord* ro);

  // Puts RT, RU when any RO was written, and RF, unless an error was
  // reported; what the file holds.
  const Efw2Summary& Finish();

  // No error reported so far.
  bool Sound() const { return gate_.Open(); }

 private:
  // RA and RE; the gate closed when they cannot be built.
  EmployerRecords BuildEmployer(const data::EmployerRecord& employer);

  const Efw2Layout& layout_;
  const filing::Profile& profile_;
  Efw2Sources sources_;
  WriterReport& report_;
  GatedSink gate_;
  EmployerRecords employer_records_;
  EmployeeRecords employees_;
  Efw2FileWriter file_;
};

// The whole file of `set` in memory, for small sets and tests: the same
// writer into a string.
struct Efw2Output {
  std::string bytes;  // empty when there are errors
  Efw2Summary summary;
  std::vector<TextNote> notes;  // texts folded or cut
  // Values the file cannot hold.
  std::vector<RecordError> errors;
};

// The file of `set` (which must hold an employer record) for the
// profile's tax year.
Efw2Output WriteEfw2(const filing::FileSet& set, const filing::Profile& profile);

// The totals of RT as a W-3 carries them: box 11 is both nonqualified plan
// fields.
filing::W3Totals W3TotalsOf(const Efw2Summary& summary);

}  // namespace efile
