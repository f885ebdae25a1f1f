#pragma once
// The program-wide state of one run: the machine it runs on, the file
// set, the one working copy of each record, and the flags of the menu
// loops. One object per run, passed by reference; nothing is global.

#include <cstdint>
#include <string>

#include "data/records.h"
#include "data/totals_table.h"
#include "platform/machine.h"
#include "files/file_replace.h"
#include "files/file_set_lock.h"
#include "files/record_file.h"

namespace data {

inline constexpr std::size_t kFileSetNameLength = 8;
inline constexpr std::size_t kEmployerNameOnFileLength = 30;
inline constexpr const char* kEmployerFileSuffix = ".MPR";
inline constexpr const char* kEmployeeFileSuffix = ".MPE";
inline constexpr const char* kContractorFileSuffix = ".CTR";
inline constexpr const char* kEmployerNotOnFile = "Employer Not on File";

struct Program {
  explicit Program(platform::Machine& machineIn) : machine(machineIn) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Binds the three data files to `name` followed by their suffixes.
  void BindFileSet(const std::string& name);
  std::string EmployerFileName() const { return FileSetName + kEmployerFileSuffix; }
  std::string EmployeeFileName() const { return FileSetName + kEmployeeFileSuffix; }
  std::string ContractorFileName() const { return FileSetName + kContractorFileSuffix; }

  platform::Machine& machine;

  std::string FileSetName;
  files::RecordFile EmployerFile{kEmployerRecordSize};
  files::RecordFile EmployeeFile{kEmployeeRecordSize};
  files::RecordFile ContractorFile{kContractorRecordSize};

  EmployerRecord Employer{};
  EmployeeRecord Employee{};
  ContractorRecord Contractor{};
  std::string EmployerNameOnFile;

  std::string MenuNumber;
  std::int16_t MainChoice = 0;
  std::int16_t W2MenuChoice = 0;
  std::int16_t Form1099MenuChoice = 0;
  bool QuitRequested = false;
  bool LeaveW2Menu = false;
  bool Leave1099Menu = false;

  TotalsTable Totals;

  // Held while an entry screen or a print run works on the file set, so
  // that no other session (nor the companion commands) changes it meanwhile.
  files::FileSetLock FileSetLock;

  // The system calls of whole-file replacements; a test may point this at
  // steps that fail.
  files::FileSteps systemFileSteps;
  files::FileSteps* fileSteps = &systemFileSteps;
};

// Opens the existing file, reads its first record into `record` and closes
// it; a missing file or one without a whole record ends the run.
template <typename Record>
void ReadFirstRecord(files::RecordFile& file, Record& record) {
  file.OpenExisting();
  file.Read(&record);
  file.Close();
}

}  // namespace data
