// The all-forms runs: every record of the employee or contractor file
// printed in file order, its amounts added into the totals, and the
// summary pages. Each run starts its totals from zero and leaves its files
// closed. The records are read in large blocks, the forms composed on a
// plate of the employer, and the pages go to the printer in large batches; a failed read or
// printer write ends the run where it happens, and every page composed
// before a failed read is still printed.

#include <cstdint>

#include "platform/run_end.h"
#include "print/form_1099_plate.h"
#include "print/form_texts.h"
#include "print/print_runs.h"
#include "print/printer_output.h"
#include "print/record_blocks.h"
#include "print/running_totals.h"
#include "print/summary_1099.h"
#include "print/w2_form_plate.h"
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

// Runs `printAll` with the batch of the run, and sends what it composed
// before a failure that ends the run before that failure goes on.
template <typename PrintAll>
void InBatches(data::Program& program, PrintAll printAll) {
  PrinterBatch batch(program.machine.printer);
  try {
    printAll(batch);
    batch.Finish();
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
    const W2FormPlate plate(program.Employer);
    RunningTotals<data::TotalsTable::kSlots> totals;
    std::int32_t formNumber = 1;
    int sinceSummary = 1;
    ForEachRecord(file, program.Employee, [&] {
      const W2Amounts amounts = AmountsOf(program.Employee);
      plate.Compose(program.Employee, amounts, formNumber, batch.Pending());
      batch.EndPage();
      totals.Add(amounts);
      if (sinceSummary >= kW2FormsPerSummary) {
        totals.StoreInto(program.Totals);
        ComposeW2Summary(program, batch.Pending());
        batch.EndPage();
        sinceSummary = 0;
      }
      batch.SendWhenFull();
      ++formNumber;
      ++sinceSummary;
    });
    totals.StoreInto(program.Totals);
    ComposeW2Summary(program, batch.Pending());
    batch.EndPage();
  });
  file.Close();
}

void PrintAll1099Forms(data::Program& program) {
  program.Totals.Zero();
  ReadPaddedEmployer(program);
  files::RecordFile& file = program.ContractorFile;
  file.OpenExisting();
  InBatches(program, [&](PrinterBatch& batch) {
    const Form1099Plate plate(program.Employer);
    RunningTotals<k1099TotalsSlots.size()> totals;
    ForEachRecord(file, program.Contractor, [&] {
      PadContractorForPrinting(program.Contractor);
      const Amounts1099 amounts = AmountsOf(program.Contractor);
      plate.Compose(program.Contractor, amounts, batch.Pending());
      batch.EndPage();
      totals.Add(amounts);
      batch.SendWhenFull();
    });
    totals.StoreInto(program.Totals);
    Compose1099Summary(program, batch.Pending());
    batch.EndPage();
  });
  file.Close();
}

}  // namespace print
