// The forms of the all-forms runs composed on a plate give the bytes of
// the line-by-line composition for every kind of record: texts empty, full
// or with a length byte past their capacity, every mark, and amounts of
// every size, including those too long for their boxes.

#include <gtest/gtest.h>

#include <cstring>

#include "print/form_1099.h"
#include "print/form_1099_plate.h"
#include "print/print_runs.h"
#include "print/w2_form.h"
#include "print/summary_1099.h"
#include "print/w2_form_plate.h"
#include "print/w2_summary.h"
#include "tests/print/print_fixture.h"

namespace {

using print_testing::Amount;

// Every text at its full capacity, in letters that differ from box to box.
template <typename Record>
void FillEveryText(Record& record, std::initializer_list<data::CountedString<1>*> marks) {
  // The record is filled as raw bytes, so length bytes and amounts are overwritten too: a length
  // byte ends up between 65 and 90, whatever the capacity of its text.
  auto* bytes = reinterpret_cast<std::uint8_t*>(&record);
  // Byte 0 gets A, byte 25 gets Z and byte 26 gets A again.
  for (std::size_t i = 0; i < sizeof(Record); ++i) bytes[i] = static_cast<std::uint8_t>('A' + i % 26);
  // Must follow the fill, which leaves a letter's code as the length of each mark; Assign brings
  // it back to one character.
  for (data::CountedString<1>* mark : marks) mark->Assign("X");
}

// Amount tables whose texts are long, short, blank, negative, tiny and at
// the edge of the 10-character box.
const double kAmountSets[][3] = {
    {9'999'999.99, 0.01, 1234.5},
    {9'999'999.995, -3.0, 0.004},
    {123'456'789.0, 0.005, 1e12},
    {0.0, 1e300, 5e-7},
};

// Changes its own copy of the record. The three amounts repeat over the slots, scaled by slot + 1
// so that boxes differ: the first set gives 9,999,999.99, 0.02, 3,703.50 and then 39,999,999.96.
data::EmployeeRecord EmployeeWithAmounts(data::EmployeeRecord e, const double (&amounts)[3]) {
  for (std::size_t slot = 0; slot < print::kW2TotalsSlots.size(); ++slot) {
    e.*print::kW2TotalsSlots[slot] = Amount(amounts[slot % 3] * static_cast<double>(slot + 1));
  }
  return e;
}

data::ContractorRecord ContractorWithAmounts(data::ContractorRecord c, const double (&amounts)[3]) {
  for (std::size_t slot = 0; slot < print::k1099TotalsSlots.size(); ++slot) {
    c.*print::k1099TotalsSlots[slot] = Amount(amounts[slot % 3] * static_cast<double>(slot + 1));
  }
  return c;
}

// Gives the employer texts in four states: typical, padded, overfilled and zeroed. Each one gets a
// plate of its own in the tests below.
std::vector<data::EmployerRecord> Employers() {
  data::EmployerRecord full{};
  FillEveryText(full, {});
  data::EmployerRecord padded = print_testing::TypicalEmployer();
  print::PadEmployerForPrinting(padded);
  return {print_testing::TypicalEmployer(), padded, full, data::EmployerRecord{}};
}

// Eleven records: typical, zeroed, two for each of the four amount sets, and one of 0xFF bytes.
// Each set is paired with full and with typical texts, so wide amounts stand beside both long and
// short neighbours.
std::vector<data::EmployeeRecord> Employees() {
  data::EmployeeRecord full{};
  FillEveryText(full, {&full.StatutoryEmployee, &full.Deceased, &full.PensionPlan, &full.LegalRep, &full.Emp942,
                       &full.DeferredCompensation});
  data::EmployeeRecord overlong = full;
  std::memset(reinterpret_cast<void*>(&overlong), 0xFF, sizeof overlong);  // every length byte past its capacity
  std::vector<data::EmployeeRecord> employees = {print_testing::TypicalEmployee(), data::EmployeeRecord{}};
  for (const auto& amounts : kAmountSets) {
    employees.push_back(EmployeeWithAmounts(full, amounts));
    employees.push_back(EmployeeWithAmounts(print_testing::TypicalEmployee(), amounts));
  }
  employees.push_back(overlong);
  return employees;
}

std::vector<data::ContractorRecord> Contractors() {
  data::ContractorRecord full{};
  FillEveryText(full, {&full.DirectSales});
  data::ContractorRecord overlong = full;
  // Overwrites the marks and amounts copied from full as well; each length byte now reads 255.
  std::memset(reinterpret_cast<void*>(&overlong), 0xFF, sizeof overlong);
  data::ContractorRecord noNumber = print_testing::TypicalContractor();
  noNumber.ContractorId.Clear();
  std::vector<data::ContractorRecord> contractors = {print_testing::TypicalContractor(), noNumber,
                                                     data::ContractorRecord{}};
  for (const auto& amounts : kAmountSets) {
    contractors.push_back(ContractorWithAmounts(full, amounts));
    contractors.push_back(ContractorWithAmounts(noNumber, amounts));
  }
  contractors.push_back(overlong);
  return contractors;
}

// One plate serves all employees of an employer, so anything a form left behind in it would show
// up in the next comparison.
TEST(FormPlate, W2FormsAreTheLineByLineBytes) {
  for (const data::EmployerRecord& employer : Employers()) {
    const print::W2FormPlate plate(employer);
    for (const data::EmployeeRecord& employee : Employees()) {
      // The largest number has ten digits and fills the ten-column number box; 32768 is the first
      // value past a signed 16-bit integer.
      for (std::int32_t number : {1, 42, 32768, 2'147'483'647}) {
        // Both composers start from a text that is not empty, which proves that they append and
        // keep what is there.
        std::string expected = "before";
        print::ComposeW2Form(employer, employee, number, expected);
        std::string composed = "before";
        plate.Compose(employee, print::AmountsOf(employee), number, composed);
        ASSERT_EQ(composed, expected) << employee.FirstName.View() << " number " << number;
      }
    }
  }
}

TEST(FormPlate, Forms1099AreTheLineByLineBytes) {
  for (const data::EmployerRecord& employer : Employers()) {
    const print::Form1099Plate plate(employer);
    // Taken by value because the second pass below pads it.
    for (data::ContractorRecord contractor : Contractors()) {
      // The unpadded pass has to come first: padding changes the contractor in place and is not
      // undone.
      for (bool padded : {false, true}) {
        if (padded) print::PadContractorForPrinting(contractor);
        std::string expected = "before";
        print::Compose1099Form(employer, contractor, expected);
        std::string composed = "before";
        plate.Compose(contractor, print::AmountsOf(contractor), composed);
        ASSERT_EQ(composed, expected) << contractor.ContractorName.View();
      }
    }
  }
}

}  // namespace
