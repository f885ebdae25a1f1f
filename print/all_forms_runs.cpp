// The all-forms runs: every record of the employee or contractor file
// printed in file order, its amounts added into the totals, and the
// summary pages. Each run starts its totals from zero and leaves its files
// closed. The records are read in batches (see RecordBatches): added up
// in file order on the run's thread, their forms composed on a plate of
// the employer by two helper threads while the next batch is added up,
// and written while the next is composed. A failed read or printer write
// ends the run where it happens, and every page of the records read before
// a failed read is still printed.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/run_end.h"
#include "print/form_1099_plate.h"
#include "print/form_texts.h"
#include "print/print_runs.h"
#include "print/printer_output.h"
#include "print/record_batches.h"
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

// Prints every record of the open `file` in batches (see RecordBatches),
// each with notes of type Notes.
template <typename Notes, typename Record, typename Tally, typename Compose>
void PrintEachRecord(files::RecordFile& file, Record& record, PrinterBatch& batch, std::size_t formBytes, Tally tally,
                     Compose compose) {
  RecordBatches<Record, Notes, Tally, Compose>(file, record, batch, formBytes, tally, compose).PrintEach();
}

// What a batch of W-2 forms needs beyond the records: the number of its
// first form, and the summary pages that follow some of its forms (the
// index of the form each follows, and the totals it shows).
struct W2Notes {
  std::int32_t firstNumber = 1;
  std::vector<std::size_t> after;
  std::vector<data::TotalsTable> totals;

  void Clear() {
    after.clear();
    totals.clear();
  }
  // The totals of the page after form `index`, or null when none follows it.
  const data::TotalsTable* After(std::size_t index) const {
    auto found = std::lower_bound(after.begin(), after.end(), index);
    if (found == after.end() || *found != index) return nullptr;
    return &totals[static_cast<std::size_t>(found - after.begin())];
  }
};

// A batch of 1099 forms needs nothing beyond the records.
struct NoNotes {
  void Clear() {}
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
    RunningTotals<data::TotalsTable::kSlots> totals;
    std::int32_t formNumber = 1;
    int sinceSummary = 1;
    auto tally = [&](std::size_t index, const data::EmployeeRecord& employee, W2Notes& notes) {
      if (index == 0) notes.firstNumber = formNumber;
      totals.Add(AmountsOf(employee));
      if (sinceSummary >= kW2FormsPerSummary) {
        notes.after.push_back(index);
        totals.StoreInto(notes.totals.emplace_back());
        sinceSummary = 0;
      }
      ++formNumber;
      ++sinceSummary;
    };
    const data::EmployerRecord& employer = program.Employer;
    auto compose = [&plate, &employer](std::size_t index, const data::EmployeeRecord& employee, const W2Notes& notes,
                                       PageText& part) {
      plate.Compose(employee, AmountsOf(employee), notes.firstNumber + static_cast<std::int32_t>(index), part.text);
      part.EndPage();
      const data::TotalsTable* summary = notes.After(index);
      if (summary == nullptr) return;
      ComposeW2Summary(employer, *summary, part.text);
      part.EndPage();
    };
    PrintEachRecord<W2Notes>(file, program.Employee, batch, plate.Bytes(), tally, compose);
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
    auto tally = [&](std::size_t, data::ContractorRecord& contractor, NoNotes&) {
      PadContractorForPrinting(contractor);
      totals.Add(AmountsOf(contractor));
    };
    // The tally has padded the contractor.
    auto compose = [&plate](std::size_t, const data::ContractorRecord& contractor, const NoNotes&, PageText& part) {
      plate.Compose(contractor, AmountsOf(contractor), part.text);
      part.EndPage();
    };
    PrintEachRecord<NoNotes>(file, program.Contractor, batch, plate.Bytes(), tally, compose);
    totals.StoreInto(program.Totals);
    Compose1099Summary(program, batch.Pending());
    batch.EndPage();
  });
  file.Close();
}

}  // namespace print
