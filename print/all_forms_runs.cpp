// The all-forms runs: every record of the employee or contractor file
// printed in file order, its amounts added into the totals, and the
// summary pages. Each run starts its totals from zero and leaves its files
// closed. The pages go to the printer in large batches; a failed read or
// printer write ends the run where it happens, and every page composed
// before a failed read is still printed.

#include <cstdint>

#include "platform/run_end.h"
#include "print/form_1099.h"
#include "print/form_texts.h"
#include "print/print_runs.h"
#include "print/printer_output.h"
#include "print/summary_1099.h"
#include "print/w2_form.h"
#include "print/w2_summary.h"

namespace print {

namespace {

// A W-2 summary page follows every this many forms, and the last form.
constexpr int kW2FormsPerSummary = 42;

// The employer file's first record into the employer in memory, with its
// name and second address line filled with blanks for the page layouts.
void ReadPaddedEmployer(data::Program& program) {
  data::ReadFirstRecord(program.EmployerFile, program.Employer);
  PadEmployerForPrinting(program.Employer);
}

// Reads the records of the open `file` in turn into `record`, calling
// `printOne` after each read. The whole records are counted once, which
// saves asking the file's length before every record; a partial record
// after them is still read, and that read ends the run as it would in a
// loop that tests for the end before each record.
template <typename Record, typename PrintOne>
void ForEachRecord(files::RecordFile& file, Record& record, PrintOne printOne) {
  for (std::int64_t left = file.Size(); left > 0; --left) {
    file.Read(&record);
    printOne();
  }
  if (!file.AtEnd()) file.Read(&record);
}

// Runs `printAll` with the batch of the run, and sends what it composed
// before a failure that ends the run before that failure goes on.
template <typename PrintAll>
void InBatches(data::Program& program, PrintAll printAll) {
  PrinterBatch batch(program.machine.printer);
  try {
    printAll(batch);
    batch.Send();
  } catch (const platform::RunEnd&) {
    batch.SendAfterFailure();
    throw;
  }
}

}  // namespace

void PadEmployerForPrinting(data::EmployerRecord& employer) {
  PadRight(employer.EmployerName, decltype(employer.EmployerName)::kCapacity);
  PadRight(employer.EmployerAddress2, decltype(employer.EmployerAddress2)::kCapacity);
}

void PadContractorForPrinting(data::ContractorRecord& contractor) {
  PadRight(contractor.ContractorName, decltype(contractor.ContractorName)::kCapacity);
  PadRight(contractor.ContractorCity, decltype(contractor.ContractorCity)::kCapacity);
}

void PrintAllW2Forms(data::Program& program) {
  program.Totals.Zero();
  ReadPaddedEmployer(program);
  files::RecordFile& file = program.EmployeeFile;
  file.OpenExisting();
  InBatches(program, [&](PrinterBatch& batch) {
    std::int32_t formNumber = 1;
    int sinceSummary = 1;
    ForEachRecord(file, program.Employee, [&] {
      ComposeW2Form(program, formNumber, batch.Pending());
      AddW2Totals(program);
      if (sinceSummary >= kW2FormsPerSummary) {
        ComposeW2Summary(program, batch.Pending());
        sinceSummary = 0;
      }
      batch.SendWhenFull();
      ++formNumber;
      ++sinceSummary;
    });
    ComposeW2Summary(program, batch.Pending());
  });
  file.Close();
}

void PrintAll1099Forms(data::Program& program) {
  program.Totals.Zero();
  ReadPaddedEmployer(program);
  files::RecordFile& file = program.ContractorFile;
  file.OpenExisting();
  InBatches(program, [&](PrinterBatch& batch) {
    ForEachRecord(file, program.Contractor, [&] {
      PadContractorForPrinting(program.Contractor);
      Compose1099Form(program, batch.Pending());
      Add1099Totals(program);
      batch.SendWhenFull();
    });
    Compose1099Summary(program, batch.Pending());
  });
  file.Close();
}

}  // namespace print
