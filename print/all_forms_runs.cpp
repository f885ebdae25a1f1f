// The all-forms runs: every record of the employee or contractor file
// printed in file order, its amounts added into the totals, and the
// summary pages. Each run starts its totals from zero and leaves its files
// closed. The records are read in large blocks, the forms composed on a
// plate of the employer, each batch in two halves at once, and the pages go to the printer in
// large batches; a failed read or printer write ends the run where it
// happens, and every page of the records read before a failed read is
// still printed.

#include <cstdint>
#include <string>

#include "platform/run_end.h"
#include "print/form_1099_plate.h"
#include "print/form_texts.h"
#include "print/print_runs.h"
#include "print/printer_output.h"
#include "print/record_blocks.h"
#include "print/running_totals.h"
#include "print/split_composer.h"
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

// Reads every record of `file` into `record`, gathering each with
// `gather`; a failure that ends the run first composes what was gathered.
template <typename Record, typename Composer, typename Gather>
void GatherEachRecord(files::RecordFile& file, Record& record, Composer& composer, Gather gather) {
  try {
    ForEachRecord(file, record, [&] {
      gather();
      composer.SendWhenFull();
    });
  } catch (const platform::RunEnd&) {
    composer.ComposeGathered();
    throw;
  }
  composer.ComposeGathered();
}

// A W-2 form as gathered: the summary page after it, when one follows.
struct GatheredW2 {
  data::EmployeeRecord employee;
  W2Amounts amounts;
  std::int32_t number;
  std::string summary;
};

struct Gathered1099 {
  data::ContractorRecord contractor;
  Amounts1099 amounts;
};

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
    auto compose = [&plate](const GatheredW2& form, PageText& part) {
      plate.Compose(form.employee, form.amounts, form.number, part.text);
      part.EndPage();
      if (form.summary.empty()) return;
      part.text += form.summary;
      part.EndPage();
    };
    SplitComposer<GatheredW2, decltype(compose)> composer(batch, plate.Bytes(), compose);
    RunningTotals<data::TotalsTable::kSlots> totals;
    std::int32_t formNumber = 1;
    int sinceSummary = 1;
    GatherEachRecord(file, program.Employee, composer, [&] {
      GatheredW2& form = composer.Gather();
      form.employee = program.Employee;
      form.amounts = AmountsOf(program.Employee);
      form.number = formNumber;
      form.summary.clear();
      totals.Add(form.amounts);
      if (sinceSummary >= kW2FormsPerSummary) {
        totals.StoreInto(program.Totals);
        ComposeW2Summary(program, form.summary);
        sinceSummary = 0;
      }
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
    auto compose = [&plate](const Gathered1099& form, PageText& part) {
      plate.Compose(form.contractor, form.amounts, part.text);
      part.EndPage();
    };
    SplitComposer<Gathered1099, decltype(compose)> composer(batch, plate.Bytes(), compose);
    RunningTotals<k1099TotalsSlots.size()> totals;
    GatherEachRecord(file, program.Contractor, composer, [&] {
      PadContractorForPrinting(program.Contractor);
      Gathered1099& form = composer.Gather();
      form.contractor = program.Contractor;
      form.amounts = AmountsOf(program.Contractor);
      totals.Add(form.amounts);
    });
    totals.StoreInto(program.Totals);
    Compose1099Summary(program, batch.Pending());
    batch.EndPage();
  });
  file.Close();
}

}  // namespace print
