// The W-2 form: 34 lines of 67 characters (or blank), each text at its
// position, amounts above zero in their 10-column boxes.

#include "print/w2_form.h"

#include <gtest/gtest.h>

#include "print/print_runs.h"
#include "tests/print/print_fixture.h"

namespace {

using print_testing::Amount;
using print_testing::BlankLines;
using print_testing::Line;
using print_testing::LineText;

constexpr std::size_t kWidth = 67;

// Each test starts from the typical employer and employee and changes only the fields it is about,
// so the expected lines repeat the typical texts around them.
class W2Form : public print_testing::PrintFixture {
 protected:
  W2Form() {
    program.Employer = print_testing::TypicalEmployer();
    program.Employee = print_testing::TypicalEmployee();
  }
  // The printed lines of one form, numbered 1 to 34 (index 0 unused).
  std::vector<std::string> PrintOneForm(std::int32_t number = 1) {
    // Composes into a string and writes that to the printer, so the lines are read back from the
    // printer file. Earlier output is not cleared here: a test that prints a second form must
    // empty LPT1 first, or the count of 34 fails.
    std::string text;
    print::ComposeW2Form(program, number, text);
    machine.printer.Write(text);
    std::vector<std::string> lines = PrintedLines();
    EXPECT_EQ(lines.size(), 34u);
    // Shifts the lines by one, so that an index equals the line number on the form.
    lines.insert(lines.begin(), std::string());
    return lines;
  }
};

TEST_F(W2Form, TypicalFormIsPrintedByteForByte) {
  print::PrintW2Form(program, 7);
  std::string expected =
      BlankLines(2) + "         7\r\n" + BlankLines(1) +
      Line(kWidth).At(3, "ACME TOOL AND DIE").At(44, "X").At(60, "X") +
      Line(kWidth).At(3, "1200 INDUSTRIAL PKWY") +
      Line(kWidth).At(3, "SUITE 4") +
      Line(kWidth).At(3, "DAYTON") +
      Line(kWidth).At(3, "OH").At(7, "45402").At(14, "1234").At(37, "   5210.00").At(54, "  41250.00") +
      BlankLines(1) +
      Line(kWidth).At(3, "31-1234567").At(20, "OH-998877").At(37, "   2557.50").At(54, "  41250.00") +
      BlankLines(1) +
      Line(kWidth).At(3, "123").At(7, "45").At(10, "6789").At(54, "  41250.00") +
      BlankLines(1) +
      Line(kWidth).At(3, "JOHN").At(17, "Q").At(19, "PUBLIC").At(37, "    598.13") +
      BlankLines(1) +
      Line(kWidth).At(3, "55 ELM ST").At(37, "401 K PLAN") +
      Line(kWidth).At(3, "KETTERING").At(37, "   1500.00") +
      Line(kWidth).At(3, "OH").At(7, "45429").At(14, "0001") +
      Line(kWidth) +
      BlankLines(1) +
      Line(kWidth) +
      BlankLines(1) +
      Line(kWidth).At(2, "    812.40").At(13, "  41250.00").At(26, "OH").At(35, "    412.50").At(46, "  41250.00")
          .At(57, "DAYTON") +
      BlankLines(10);
  EXPECT_EQ(Printed(), expected);
}

TEST_F(W2Form, ZeroAndNegativeAmountsLeaveTheirBoxesBlank) {
  data::EmployeeRecord& e = program.Employee;
  for (data::Real6* amount : {&e.StateIncomeTax, &e.StateWages, &e.LocalIncomeTax, &e.LocalWages, &e.AllocatedTips,
                              &e.AdvanceEicPayment, &e.FederalIncomeTaxWithheld, &e.Wages,
                              &e.SocialSecurityTaxWithheld, &e.SocialSecurityWages, &e.SocialSecurityTips,
                              &e.MedicareWages, &e.MedicareTaxWithheld, &e.NonqualifiedPlans, &e.Plan401k,
                              &e.GroupTermLife, &e.DependentCareBenefits, &e.BenefitsIncludedInWages}) {
    *amount = data::Real6();
  }
  e.Wages = Amount(-100.0);
  e.Plan401k = Amount(-1.0);
  e.GroupTermLife = Amount(-0.01);
  auto lines = PrintOneForm();
  EXPECT_EQ(lines[7], LineText(Line(kWidth).At(3, "SUITE 4")));
  EXPECT_EQ(lines[9], LineText(Line(kWidth).At(3, "OH").At(7, "45402").At(14, "1234")));
  EXPECT_EQ(lines[11], LineText(Line(kWidth).At(3, "31-1234567").At(20, "OH-998877")));
  EXPECT_EQ(lines[13], LineText(Line(kWidth).At(3, "123").At(7, "45").At(10, "6789")));
  EXPECT_EQ(lines[15], LineText(Line(kWidth).At(3, "JOHN").At(17, "Q").At(19, "PUBLIC")));
  EXPECT_EQ(lines[17], LineText(Line(kWidth).At(3, "55 ELM ST")));
  EXPECT_EQ(lines[18], LineText(Line(kWidth).At(3, "KETTERING")));
  EXPECT_EQ(lines[19], LineText(Line(kWidth).At(3, "OH").At(7, "45429").At(14, "0001")));
  // Still 67 blanks, not a bare line end: the group amount has its place on this line even when it
  // does not print.
  EXPECT_EQ(lines[20], std::string(kWidth, ' '));
  EXPECT_EQ(lines[22], std::string(kWidth, ' '));
  EXPECT_EQ(lines[24], LineText(Line(kWidth).At(26, "OH").At(57, "DAYTON")));
}

// One box gets the eleven characters directly and the other by rounding 9,999,999.996 up. From
// column 37 the text ends at 47, before 54; from 54 it ends at 64, within the 67 columns.
TEST_F(W2Form, TenMillionTakesElevenColumnsAndEndsBeforeTheNextBox) {
  program.Employee.FederalIncomeTaxWithheld = Amount(10'000'000.0);
  program.Employee.Wages = Amount(9'999'999.996);
  auto lines = PrintOneForm();
  EXPECT_EQ(lines[9], LineText(Line(kWidth).At(3, "OH").At(7, "45402").At(14, "1234").At(37, "10000000.00")
                          .At(54, "10000000.00")));
}

struct Line24Case {
  double stateIncomeTax, localIncomeTax, localWages;
  Line line;
};

// A box of 100 million or more on line 24 reaches the next position and
// is split there by the text that follows: its last character lands after
// that text.
const Line24Case kLine24Cases[] = {
    {100'000'000.0, 412.50, 41250.00,
     Line(kWidth).At(2, "100000000.0").At(13, "  41250.00").At(23, "0").At(26, "OH").At(35, "    412.50")
         .At(46, "  41250.00").At(57, "DAYTON")},
    {812.40, 100'000'000.0, 41250.00,
     Line(kWidth).At(2, "    812.40").At(13, "  41250.00").At(26, "OH").At(35, "100000000.0").At(46, "  41250.00")
         .At(56, "0").At(57, "DAYTON")},
    {812.40, 412.50, 123'456'789.0,
     Line(kWidth).At(2, "    812.40").At(13, "  41250.00").At(26, "OH").At(35, "    412.50").At(46, "123456789.0")
         .At(57, "DAYTON").At(63, "0")},
};

// In the first case 100000000.00 covers columns 2 to 13. The ten characters of the state wages go
// in at 13 and push its last 0 to column 23. In the third case the six letters of DAYTON, put in
// at 57, push the 0 to 63.
TEST_F(W2Form, HundredMillionOnTheStateLineIsSplitByTheNextText) {
  for (const auto& c : kLine24Cases) {
    program.Employee.StateIncomeTax = Amount(c.stateIncomeTax);
    program.Employee.LocalIncomeTax = Amount(c.localIncomeTax);
    program.Employee.LocalWages = Amount(c.localWages);
    // The cases share one fixture, so the form of the previous case has to be removed before the
    // next is printed.
    dir.WriteFile("LPT1", "");
    auto lines = PrintOneForm();
    EXPECT_EQ(lines[24], LineText(c.line));
  }
}

// A mark counts as set when its length is not zero, whatever character it holds. The first half
// sets all six to a blank and expects six X marks; the second empties them and expects none,
// although the old character is still in memory.
TEST_F(W2Form, BoxMarksHoldingABlankAreSet) {
  data::EmployeeRecord& e = program.Employee;
  for (data::BoxMark* mark : {&e.StatutoryEmployee, &e.Deceased, &e.PensionPlan, &e.LegalRep, &e.Emp942,
                              &e.DeferredCompensation}) {
    mark->Assign(" ");
  }
  auto lines = PrintOneForm();
  EXPECT_EQ(lines[5], LineText(Line(kWidth).At(3, "ACME TOOL AND DIE").At(36, "X").At(40, "X").At(44, "X").At(48, "X")
                          .At(52, "X").At(60, "X")));

  for (data::BoxMark* mark : {&e.StatutoryEmployee, &e.Deceased, &e.PensionPlan, &e.LegalRep, &e.Emp942,
                              &e.DeferredCompensation}) {
    mark->Clear();  // the character stays behind the length byte
  }
  dir.WriteFile("LPT1", "");
  lines = PrintOneForm();
  EXPECT_EQ(lines[5], LineText(Line(kWidth).At(3, "ACME TOOL AND DIE")));
}

// Fills texts on the left half up to their capacity and checks that what follows on the same line
// has not moved. The 30 characters of the name end at column 32, before the mark at 36; the 15 of
// the last name run from 19 to 33, before the amount at 37.
TEST_F(W2Form, FullCapacityTextsKeepEveryLaterTextInPlace) {
  data::EmployerRecord& r = program.Employer;
  r.EmployerName.Assign("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
  r.EmployerAddress2.Assign("SECOND ADDRESS LINE 30 CHARS..");
  r.EmployerZipExt.Assign("9999");
  r.EmployerFederalId.Assign("123456789012");
  r.EmployerStateId.Assign("ABCDEFGHIJKL");
  data::EmployeeRecord& e = program.Employee;
  e.StatutoryEmployee.Assign("X");
  // Thirteen letters are assigned, so the last S is dropped. The rest ends at column 14 and leaves
  // the initial at 17 in place.
  e.FirstName.Assign("CHRISTOPHERUS");  // cut to its 12 characters
  e.LastName.Assign("WOLFESCHLEGELST");
  e.Street.Assign("123456 LONG STREET NAME AVENUE");
  e.City.Assign("SAN BUENAVENTUR");
  // Ten characters from column 57 end at 66, one column inside the line.
  e.LocalityName.Assign("CINCINNATI");
  e.GroupTermLife = Amount(55.20);
  auto lines = PrintOneForm();
  EXPECT_EQ(lines[5], LineText(Line(kWidth).At(3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234").At(36, "X").At(44, "X").At(60, "X")));
  EXPECT_EQ(lines[7], LineText(Line(kWidth).At(3, "SECOND ADDRESS LINE 30 CHARS..")));
  EXPECT_EQ(lines[11], LineText(Line(kWidth).At(3, "123456789012").At(20, "ABCDEFGHIJKL").At(37, "   2557.50")
                           .At(54, "  41250.00")));
  EXPECT_EQ(lines[15], LineText(Line(kWidth).At(3, "CHRISTOPHERU").At(17, "Q").At(19, "WOLFESCHLEGELST")
                           .At(37, "    598.13")));
  EXPECT_EQ(lines[17], LineText(Line(kWidth).At(3, "123456 LONG STREET NAME AVENUE").At(37, "401 K PLAN")));
  EXPECT_EQ(lines[18], LineText(Line(kWidth).At(3, "SAN BUENAVENTUR").At(37, "   1500.00")));
  EXPECT_EQ(lines[19], LineText(Line(kWidth).At(3, "OH").At(7, "45429").At(14, "0001").At(37, "GROUP")));
  EXPECT_EQ(lines[20], LineText(Line(kWidth).At(37, "     55.20")));
  EXPECT_EQ(lines[24], LineText(Line(kWidth).At(2, "    812.40").At(13, "  41250.00").At(26, "OH").At(35, "    412.50")
                           .At(46, "  41250.00").At(57, "CINCINNATI")));
}

// One amount, used for both the 401(k) plan and the group insurance, with the texts expected for
// it. Empty texts mean that label and amount are both absent.
struct LabelCase {
  double amount;
  const char* label401k;  // line 17 from column 37
  const char* amount401k;  // line 18 from column 37
};

// The case 0.004 separates the amount from its rounded text: it is above zero, so the label prints
// over an amount of 0.00.
const LabelCase kLabelCases[] = {
    {0.0, "", ""},
    {-250.0, "", ""},
    {0.004, "401 K PLAN", "      0.00"},
    {100.0, "401 K PLAN", "    100.00"},
};

// The labels print exactly when the amount under them prints.
TEST_F(W2Form, PlanAndGroupLabelsGoWithTheirAmounts) {
  for (const auto& c : kLabelCases) {
    program.Employee.Plan401k = Amount(c.amount);
    program.Employee.GroupTermLife = Amount(c.amount);
    dir.WriteFile("LPT1", "");
    auto lines = PrintOneForm();
    // The group label has no column in the table: it is expected whenever the text of the 401(k)
    // label is not empty.
    std::string group = *c.label401k ? "GROUP" : "";
    EXPECT_EQ(lines[17], LineText(Line(kWidth).At(3, "55 ELM ST").At(37, c.label401k))) << c.amount;
    EXPECT_EQ(lines[18], LineText(Line(kWidth).At(3, "KETTERING").At(37, c.amount401k))) << c.amount;
    EXPECT_EQ(lines[19], LineText(Line(kWidth).At(3, "OH").At(7, "45429").At(14, "0001").At(37, group))) << c.amount;
    EXPECT_EQ(lines[20], LineText(Line(kWidth).At(37, c.amount401k))) << c.amount;
  }
}

TEST_F(W2Form, FormNumberIsRightAlignedInTenColumnsAndChangesNothingElse) {
  auto first = PrintOneForm(1);
  dir.WriteFile("LPT1", "");
  auto later = PrintOneForm(32768);
  EXPECT_EQ(first[3], "         1");
  EXPECT_EQ(later[3], "     32768");
  first.erase(first.begin() + 3);
  later.erase(later.begin() + 3);
  EXPECT_EQ(first, later);
}

// Compares the encoded records from before and after, so a change in any encoded field is noticed,
// such as padding applied to the program's own record. The totals must stay zero because printing
// a form does not add its amounts to them.
TEST_F(W2Form, ChangesNoRecordAndNoTotal) {
  auto employerBefore = data::Encode(program.Employer);
  auto employeeBefore = data::Encode(program.Employee);
  print::PrintW2Form(program, 1);
  EXPECT_EQ(data::Encode(program.Employer), employerBefore);
  EXPECT_EQ(data::Encode(program.Employee), employeeBefore);
  for (int slot = 1; slot <= 18; ++slot) EXPECT_TRUE(program.Totals[slot].IsZero()) << slot;
}

}  // namespace
