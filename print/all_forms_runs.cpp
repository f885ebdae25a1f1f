// The all-forms runs: every record of the employee or contractor file
// printed in file order, its amounts added into the totals, and the
// summary pages. Each run starts its totals from zero and leaves its files
// closed; a failed read or printer write ends the run where it happens,
// and what was printed before stays printed.

#include <cstdint>

#include "print/form_texts.h"
#include "print/print_runs.h"
#include "print/summary_1099.h"
#include "print/w2_form.h"
#include "print/w2_summary.h"

namespace print {

namespace {

// A W-2 summary page follows every this many forms, and the last form.
constexpr int kW2FormsPerSummary = 42;
constexpr std::size_t kEmployerNameLength = 30;
constexpr std::size_t kEmployerAddressLength = 30;
constexpr std::size_t kContractorNameLength = 30;
constexpr std::size_t kContractorCityLength = 20;

// The employer file's first record into the employer in memory, with its
// name and second address line filled with blanks for the page layouts.
void ReadPaddedEmployer(data::Program& program) {
  platform::RecordFile& file = program.EmployerFile;
  file.OpenExisting();
  file.Read(&program.Employer);
  file.Close();
  PadRight(program.Employer.EmployerName, kEmployerNameLength);
  PadRight(program.Employer.EmployerAddress2, kEmployerAddressLength);
}

}  // namespace

void PrintAllW2Forms(data::Program& program) {
  program.Totals.Zero();
  ReadPaddedEmployer(program);
  platform::RecordFile& file = program.EmployeeFile;
  file.OpenExisting();
  std::int32_t formNumber = 1;
  int sinceSummary = 1;
  while (!file.AtEnd()) {
    file.Read(&program.Employee);
    PrintW2FormNumbered(program, formNumber);
    AddW2Totals(program);
    if (sinceSummary >= kW2FormsPerSummary) {
      PrintW2Summary(program);
      sinceSummary = 0;
    }
    ++formNumber;
    ++sinceSummary;
  }
  PrintW2Summary(program);
  file.Close();
}

void PrintAll1099Forms(data::Program& program) {
  program.Totals.Zero();
  ReadPaddedEmployer(program);
  platform::RecordFile& file = program.ContractorFile;
  file.OpenExisting();
  while (!file.AtEnd()) {
    file.Read(&program.Contractor);
    PadRight(program.Contractor.ContractorName, kContractorNameLength);
    PadRight(program.Contractor.ContractorCity, kContractorCityLength);
    Print1099Form(program);
    Add1099Totals(program);
  }
  Print1099Summary(program);
  file.Close();
}

}  // namespace print
