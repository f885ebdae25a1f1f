// The W-2 summary: the 18 totals of the run and a 33-line page written as
// pieces, each text with its own length.

#include "print/w2_summary.h"

#include <gtest/gtest.h>

#include "print/form_texts.h"
#include "tests/print/print_fixture.h"

namespace {

using print_testing::Amount;
using print_testing::BlankLines;
using print_testing::Line;
using print_testing::LineText;

class W2Summary : public print_testing::PrintFixture {
 protected:
  W2Summary() {
    program.Employer = print_testing::TypicalEmployer();
    program.Employer.EmployerName.PadRight(30);
    program.Employer.EmployerAddress2.PadRight(30);
  }
  void SetTotals(const std::vector<double>& totals) {
    for (int slot = 1; slot <= 18; ++slot) program.Totals[slot] = Amount(totals[static_cast<std::size_t>(slot - 1)]);
  }
  // The printed lines of one page, numbered 1 to 33 (index 0 unused).
  std::vector<std::string> PrintOnePage() {
    print::PrintW2Summary(program);
    std::vector<std::string> lines = PrintedLines();
    EXPECT_EQ(lines.size(), 33u);
    lines.insert(lines.begin(), std::string());
    return lines;
  }
};

TEST_F(W2Summary, EachSlotSumsItsEmployeeAmountWhateverItsSign) {
  // Give every amount its slot number (negative for even slots) and add twice.
  for (int slot = 1; slot <= 18; ++slot) {
    program.Employee.*print::kW2TotalsSlots[static_cast<std::size_t>(slot - 1)] = Amount(slot % 2 ? slot : -slot);
  }
  print::AddW2Totals(program);
  print::AddW2Totals(program);
  for (int slot = 1; slot <= 18; ++slot) {
    EXPECT_EQ(program.Totals[slot].ToDouble(), 2.0 * (slot % 2 ? slot : -slot)) << slot;
  }
  // The slot table as the layout names it.
  const data::EmployeeRecord& e = program.Employee;
  EXPECT_EQ(&(e.*print::kW2TotalsSlots[0]), &e.AllocatedTips);
  EXPECT_EQ(&(e.*print::kW2TotalsSlots[3]), &e.Wages);
  EXPECT_EQ(&(e.*print::kW2TotalsSlots[10]), &e.Plan401k);
  EXPECT_EQ(&(e.*print::kW2TotalsSlots[13]), &e.BenefitsIncludedInWages);
  EXPECT_EQ(&(e.*print::kW2TotalsSlots[14]), &e.StateIncomeTax);
  EXPECT_EQ(&(e.*print::kW2TotalsSlots[17]), &e.LocalWages);
}

TEST_F(W2Summary, TypicalPageIsPrintedByteForByte) {
  SetTotals({0.0, 15.5, 52100.0, -12.5, 25575.0, 412500.0, 37.0, 412500.0, 5981.3, 80.0,
             1500.0, 0.0, 4800.0, 99.99, 8124.0, 41250.0, 4125.0, 41250.0});
  print::PrintW2Summary(program);
  std::string name = "ACME TOOL AND DIE" + std::string(13, ' ');
  std::string address2 = "SUITE 4" + std::string(23, ' ');
  std::string expected =
      BlankLines(4) +
      Line().At(4, name).At(56, "X") +
      Line().At(4, "1200 INDUSTRIAL PKWY") +
      Line().At(4, address2).At(37, "      0.00").At(53, "     15.50") +
      Line().At(4, "DAYTON") +
      Line().At(4, "OH").At(9, "45402").At(14, " 1234").At(37, "  52100.00").At(53, "    -12.50") +
      BlankLines(1) +
      Line().At(4, "31-1234567").At(18, "OH-998877").At(39, "  25575.00").At(55, " 412500.00") +
      BlankLines(1) +
      Line().At(37, "     37.00").At(53, " 412500.00") +
      BlankLines(1) +
      Line().At(37, "   5981.30").At(53, "     80.00") +
      BlankLines(1) +
      Line().At(37, "401 K Plan") +
      Line().At(37, "   1500.00") +
      Line().Width(36) +
      Line().At(37, "      0.00") +
      BlankLines(1) +
      Line().At(37, "   4800.00").At(53, "     99.99") +
      BlankLines(1) +
      Line().At(4, " 8124.00").At(14, "41250.00").At(37, " 4125.00").At(47, "41250.00") +
      BlankLines(9);
  EXPECT_EQ(Printed(), expected);
}

TEST_F(W2Summary, AllZeroTotalsPrintAsZeroWithoutLabels) {
  auto lines = PrintOnePage();
  EXPECT_EQ(lines[5], LineText(Line().At(4, "ACME TOOL AND DIE").Width(55).At(56, "X")));
  EXPECT_EQ(lines[7], LineText(Line().At(4, "SUITE 4").At(37, "      0.00").At(53, "      0.00")));
  EXPECT_EQ(lines[17], std::string(36, ' '));
  EXPECT_EQ(lines[18], LineText(Line().At(37, "      0.00")));
  EXPECT_EQ(lines[19], std::string(36, ' '));
  EXPECT_EQ(lines[20], LineText(Line().At(37, "      0.00")));
  EXPECT_EQ(lines[24], LineText(Line().At(4, "    0.00").At(14, "    0.00").At(37, "    0.00").At(47, "    0.00")));
}

struct StateLineCase {
  const char* state;
  const char* zip;
  const char* zipExt;
  Line line9;
};

// Slots 3 and 4 follow the state, the ZIP code and the extension as they
// are stored; the extension is right-aligned in 5 columns.
const StateLineCase kStateLineCases[] = {
    {"OH", "45402", "1234", Line().At(4, "OH").At(9, "45402").At(14, " 1234").At(37, "      3.00").At(53, "      4.00")},
    {"O", "45402", "1234", Line().At(4, "O").At(8, "45402").At(13, " 1234").At(36, "      3.00").At(52, "      4.00")},
    {"OH", "45402", "", Line().At(4, "OH").At(9, "45402").At(37, "      3.00").At(53, "      4.00")},
    {"OH", "454", "12", Line().At(4, "OH").At(9, "454").At(12, "   12").At(35, "      3.00").At(51, "      4.00")},
};

TEST_F(W2Summary, StateZipAndExtensionPlaceSlotsThreeAndFour) {
  SetTotals({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  for (const auto& c : kStateLineCases) {
    program.Employer.EmployerState.Assign(c.state);
    program.Employer.EmployerZip.Assign(c.zip);
    program.Employer.EmployerZipExt.Assign(c.zipExt);
    dir.WriteFile("LPT1", "");
    auto lines = PrintOnePage();
    EXPECT_EQ(lines[9], LineText(c.line9)) << c.state << "/" << c.zip << "/" << c.zipExt;
  }
}

TEST_F(W2Summary, IdentificationNumbersPlaceSlotsFiveAndSix) {
  SetTotals({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  program.Employer.EmployerFederalId.Assign("123456789012");
  program.Employer.EmployerStateId.Assign("");
  auto lines = PrintOnePage();
  EXPECT_EQ(lines[11], LineText(Line().At(4, "123456789012").At(32, "      5.00").At(48, "      6.00")));
}

TEST_F(W2Summary, LongTotalsPushTheRestOfTheirLineRight) {
  SetTotals({10'000'000.0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 123'456.0, 16, -100'000.0, 18});
  auto lines = PrintOnePage();
  EXPECT_EQ(lines[7], LineText(Line().At(4, "SUITE 4").At(37, "10000000.00").At(54, "      2.00")));
  EXPECT_EQ(lines[24], LineText(Line().At(4, "123456.00").At(15, "   16.00").At(38, "-100000.00").At(50, "   18.00")));
}

TEST_F(W2Summary, LabelsFollowTheSignOfTheirTotals) {
  SetTotals({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100.0, -5.0, 0, 0, 0, 0, 0, 0});
  auto lines = PrintOnePage();
  EXPECT_EQ(lines[17], LineText(Line().At(37, "401 K Plan")));
  EXPECT_EQ(lines[18], LineText(Line().At(37, "    100.00")));
  EXPECT_EQ(lines[19], std::string(36, ' '));
  EXPECT_EQ(lines[20], LineText(Line().At(37, "     -5.00")));

  program.Totals[11] = Amount(-100.0);
  program.Totals[12] = Amount(0.01);
  dir.WriteFile("LPT1", "");
  lines = PrintOnePage();
  EXPECT_EQ(lines[17], std::string(36, ' '));
  EXPECT_EQ(lines[18], LineText(Line().At(37, "   -100.00")));
  EXPECT_EQ(lines[19], LineText(Line().At(37, "Group")));
  EXPECT_EQ(lines[20], LineText(Line().At(37, "      0.01")));
}

}  // namespace
