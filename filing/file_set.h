#pragma once
// A file set as the companion commands read it: NAME.MPR, NAME.MPE and
// NAME.CTR opened read-only, every whole record decoded, and what could
// not be read said plainly. Nothing is ever written.

#include <optional>
#include <string>
#include <vector>

#include "data/records.h"

namespace filing {

struct FileDamage {
  enum class Kind {
    Missing,        // the file does not exist
    Unreadable,     // it exists but cannot be opened or read (`reason`)
    PartialRecord,  // bytes after the last whole record (`bytes` of them)
    NoRecord,       // an employer file without a whole record
  };
  Kind kind = Kind::Missing;
  std::string fileName;
  std::size_t bytes = 0;
  std::size_t recordSize = 0;
  std::string reason;
  // Records before the damage: a partial record is record wholeRecords + 1.
  std::size_t wholeRecords = 0;
};

// The name of a file set and of its three files.
struct FileSetNames {
  std::string name;
  std::string employerFileName, employeeFileName, contractorFileName;
};

// NAME, NAME.MPR, NAME.MPE and NAME.CTR.
FileSetNames NamesOf(const std::string& name);

struct FileSet {
  std::string name;
  std::string employerFileName, employeeFileName, contractorFileName;
  // Present when the employer file holds a whole record (its first).
  std::optional<data::EmployerRecord> employer;
  std::vector<data::EmployeeRecord> employees;
  std::vector<data::ContractorRecord> contractors;
  std::vector<FileDamage> damage;

  FileSetNames Names() const { return {name, employerFileName, employeeFileName, contractorFileName}; }
};

FileSet ReadFileSet(const std::string& name);

// The file set made of records already in memory, with file names for
// messages; for tests and benchmarks.
FileSet FileSetOf(const std::string& name, std::optional<data::EmployerRecord> employer,
                  std::vector<data::EmployeeRecord> employees, std::vector<data::ContractorRecord> contractors);

// One line saying what is wrong with the file, e.g. "NAME.MPE: a partial
// record at the end of the file (100 of 238 bytes), not read".
std::string DamageText(const FileDamage& damage);

}  // namespace filing
