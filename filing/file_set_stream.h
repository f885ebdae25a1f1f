#pragma once
// A file set opened for one pass: the employer record read at the open,
// the employee and contractor records given one at a time from their
// files, read in blocks. What the open found wrong with the files is known
// before the first record; what a read finds, at the end of its file.
// Read-only, as ReadFileSet is.

#include <optional>
#include <string>
#include <vector>

#include "data/records.h"
#include "filing/file_set.h"
#include "filing/checks.h"
#include "filing/filing_check.h"
#include "filing/record_stream.h"

namespace filing {

class FileSetStream {
 public:
  // The employee and contractor streams give the records of their ranges.
  explicit FileSetStream(const std::string& name, RecordRange employees = {}, RecordRange contractors = {});

  const FileSetNames& Names() const { return names_; }
  // Present when the employer file holds a whole record (its first).
  const std::optional<data::EmployerRecord>& Employer() const { return employer_; }
  RecordStream<data::EmployeeRecord>& Employees() { return employees_; }
  RecordStream<data::ContractorRecord>& Contractors() { return contractors_; }
  const RecordStream<data::EmployeeRecord>& Employees() const { return employees_; }
  const RecordStream<data::ContractorRecord>& Contractors() const { return contractors_; }

  // The damage of the three files, in the order ReadFileSet gives it:
  // complete for the employer file at once, for the employee and the
  // contractor file once its stream has ended.
  std::vector<FileDamage> Damage() const;

 private:
  FileSetNames names_;
  std::vector<FileDamage> employerDamage_;
  std::optional<data::EmployerRecord> employer_;
  RecordStream<data::EmployeeRecord> employees_;
  RecordStream<data::ContractorRecord> contractors_;
};

// The employee and contractor files read again from their first record,
// for the end step of a check: the records `choice` takes (every one when
// null).
class FilesAgain : public SecondLook {
 public:
  explicit FilesAgain(FileSetNames names, const RecordChoice* choice = nullptr)
      : names_(std::move(names)), choice_(choice) {}
  void Employees(const std::function<void(const data::EmployeeRecord&, int)>& each) override;
  void Contractors(const std::function<void(const data::ContractorRecord&, int)>& each) override;

 private:
  FileSetNames names_;
  const RecordChoice* choice_;
};

}  // namespace filing
