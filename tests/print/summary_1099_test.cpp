// The 1099 summary: slots 1 to 10 summed over the contractors and one
// 22-line page of 70-character lines on the 1099 form's grid.

#include "print/summary_1099.h"

#include <gtest/gtest.h>

#include "tests/print/print_fixture.h"

namespace {

using print_testing::Amount;
using print_testing::BlankLines;
using print_testing::Line;
using print_testing::LineText;

constexpr std::size_t kWidth = 70;

// Holds a typical employer and contractor in the program's memory. The summary takes its amounts
// from the program's totals, which stay zero until a test sets or adds them.
class Summary1099 : public print_testing::PrintFixture {
 protected:
  Summary1099() {
    program.Employer = print_testing::TypicalEmployer();
    // Pads name and second address line to 30 characters, so on the page they cover columns 6 to
    // 35 and still end before the amounts at column 40.
    program.Employer.EmployerName.PadRight(30);
    program.Employer.EmployerAddress2.PadRight(30);
    program.Contractor = print_testing::TypicalContractor();
  }
  // Slots count from 1 and the vector from 0, so totals[0] goes to slot 1. The vector must hold at
  // least ten values.
  void SetTotals(const std::vector<double>& totals) {
    for (int slot = 1; slot <= 10; ++slot) program.Totals[slot] = Amount(totals[static_cast<std::size_t>(slot - 1)]);
  }
  // Empties the printer file first, so that a test can print repeatedly and see just the latest
  // page. The empty string put in front makes lines[16] the 16th printed line.
  std::vector<std::string> PrintOnePage() {
    dir.WriteFile("LPT1", "");
    print::Print1099Summary(program);
    std::vector<std::string> lines = PrintedLines();
    EXPECT_EQ(lines.size(), 22u);
    lines.insert(lines.begin(), std::string());
    return lines;
  }
};

// Odd slots get positive and even slots negative amounts. Adding the same contractor twice doubles
// them, so slot 3 ends at 6 and slot 4 at -8; a plain overwrite would leave 3 and -4.
TEST_F(Summary1099, EachSlotSumsItsContractorAmountWhateverItsSign) {
  for (std::size_t i = 0; i < print::k1099TotalsSlots.size(); ++i) {
    program.Contractor.*print::k1099TotalsSlots[i] = Amount(i % 2 ? -double(i + 1) : double(i + 1));
  }
  print::Add1099Totals(program);
  print::Add1099Totals(program);
  for (int slot = 1; slot <= 10; ++slot) {
    EXPECT_EQ(program.Totals[slot].ToDouble(), 2.0 * (slot % 2 ? slot : -slot)) << slot;
  }
  for (int slot = 11; slot <= 18; ++slot) EXPECT_TRUE(program.Totals[slot].IsZero()) << slot;
  const data::ContractorRecord& c = program.Contractor;
  // The loops above use the slot table on both sides and would accept it in any order, so three
  // entries are tied to their fields here.
  EXPECT_EQ(&(c.*print::k1099TotalsSlots[0]), &c.Rents);
  EXPECT_EQ(&(c.*print::k1099TotalsSlots[3]), &c.FederalIncomeTaxWithheld);
  EXPECT_EQ(&(c.*print::k1099TotalsSlots[9]), &c.StateIncomeTaxWithheld);
}

TEST_F(Summary1099, TypicalPageIsPrintedByteForByte) {
  SetTotals({1200.0, 0.0, 3.5, -12.5, 5.0, 6.0, 18500.0, 8.0, 9.0, 92.5});
  print::Print1099Summary(program);
  std::string name = "ACME TOOL AND DIE" + std::string(13, ' ');
  std::string expected =
      BlankLines(4) +
      Line(kWidth).At(6, name).At(40, "   1200.00") +
      Line(kWidth).At(6, "1200 INDUSTRIAL PKWY") +
      Line(kWidth).At(6, "SUITE 4").At(40, "      0.00") +
      Line(kWidth).At(6, "DAYTON") +
      Line(kWidth).At(6, "OH").At(9, "45402").At(15, "1234").At(40, "      3.50") +
      BlankLines(1) +
      Line(kWidth).At(6, "31-1234567").At(40, "    -12.50").At(54, "      5.00") +
      BlankLines(1) +
      Line(kWidth).At(40, "      6.00").At(54, "  18500.00") +
      BlankLines(2) +
      Line(kWidth).At(40, "      8.00").At(63, "X") +
      BlankLines(1) +
      Line(kWidth).At(40, "      9.00").At(54, "     92.50") +
      BlankLines(1) +
      Line(kWidth).At(40, "OH-998877") +
      BlankLines(2);
  EXPECT_EQ(Printed(), expected);
}

// The length of the mark decides, not its character: a single blank prints X, an empty mark prints
// nothing.
TEST_F(Summary1099, DirectSalesMarkFollowsTheContractorInMemory) {
  program.Contractor.DirectSales.Clear();
  EXPECT_EQ(PrintOnePage()[16], LineText(Line(kWidth).At(40, "      0.00")));
  program.Contractor.DirectSales.Assign(" ");
  EXPECT_EQ(PrintOnePage()[16], LineText(Line(kWidth).At(40, "      0.00").At(63, "X")));
}

TEST_F(Summary1099, TenMillionAtFortyEndsBeforeFiftyFour) {
  SetTotals({0, 0, 0, 10'000'000.0, 12'345'678.9, 0, 0, 0, 0, 0});
  auto lines = PrintOnePage();
  EXPECT_EQ(lines[11], LineText(Line(kWidth).At(6, "31-1234567").At(40, "10000000.00").At(54, "12345678.90")));
  EXPECT_EQ(lines[20], LineText(Line(kWidth).At(40, "OH-998877")));  // never the mark at 34
}

}  // namespace
