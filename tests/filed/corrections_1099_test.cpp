// The IRS's rule for corrected 1099s, one row a kind of change: the
// worksheet's lines, the forms marked CORRECTED and the new originals.

#include "filed/corrections_1099.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/file_set_writer.h"

namespace filed {
namespace {

using testing_support::Amount;

data::ContractorRecord Rose() {
  data::ContractorRecord rose = testing_support::SampleContractor();
  rose.ContractorId.Assign("98-7654321");
  rose.ContractorName.Assign("ROSE PARTS LLC");
  rose.NonemployeeCompensation = Amount(0);
  rose.Rents = Amount(2400);
  return rose;
}

std::vector<data::ContractorRecord> Filed() { return {testing_support::SampleContractor(), Rose()}; }

struct Case {
  const char* what;
  std::function<void(std::vector<data::ContractorRecord>&)> change;
  // "FORM|TIN|NAME|BOX|FILED|CORRECT|CORRECTION" a line, in order.
  std::vector<std::string> lines;
  std::size_t corrected, originals;
};

const Case kCases[] = {
    {"unchanged", [](auto&) {}, {}, 0, 0},
    {"amount",
     [](auto& c) { c[0].NonemployeeCompensation = Amount(5500); },
     {"1099-NEC|234-56-7890|JOHN SMITH|1|5000.00|5500.00|one step"},
     1, 0},
    {"check box",
     [](auto& c) { c[0].DirectSales.Assign("X"); },
     {"1099-NEC|234-56-7890|JOHN SMITH|2||X|one step"},
     1, 0},
    {"name",
     [](auto& c) { c[1].ContractorName.Assign("ROSE AUTO PARTS LLC"); },
     {"1099-MISC|98-7654321|ROSE PARTS LLC|name|ROSE PARTS LLC|ROSE AUTO PARTS LLC|one step"},
     1, 0},
    {"address",
     [](auto& c) { c[0].ContractorStreet.Assign("7 OAK AVE"); },
     {"1099-NEC|234-56-7890|JOHN SMITH|address|5 OAK AVE, DECATUR, IL 62521|7 OAK AVE, DECATUR, IL 62521|one step"},
     1, 0},
    {"TIN",
     [](auto& c) { c[0].ContractorId.Assign("234-56-7899"); },
     {"1099-NEC|234-56-7890|JOHN SMITH|1|5000.00|0.00|two steps",
      "1099-NEC|234-56-7890|JOHN SMITH|TIN|234-56-7890|234-56-7899|two steps"},
     1, 1},
    {"the same digits as an EIN",
     [](auto& c) { c[0].ContractorId.Assign("23-4567890"); },
     {"1099-NEC|234-56-7890|JOHN SMITH|1|5000.00|0.00|two steps",
      "1099-NEC|234-56-7890|JOHN SMITH|TIN|234-56-7890|23-4567890|two steps"},
     1, 1},
    {"wrong form type",
     [](auto& c) {
       c[0].Royalties = c[0].NonemployeeCompensation;
       c[0].NonemployeeCompensation = Amount(0);
     },
     {"1099-NEC|234-56-7890|JOHN SMITH|form type|1099-NEC|1099-MISC|two steps",
      "1099-NEC|234-56-7890|JOHN SMITH|1|5000.00|0.00|two steps"},
     1, 1},
    {"contractor gone",
     [](auto& c) { c.erase(c.begin()); },
     {"1099-NEC|234-56-7890|JOHN SMITH|1|5000.00|0.00|one step"},
     1, 0},
    {"never filed",
     [](auto& c) {
       c.push_back(testing_support::SampleContractor());
       c.back().ContractorId.Assign("345-67-8901");
     },
     {},
     0, 1},
    {"a form newly got",
     [](auto& c) { c[0].Rents = Amount(700); },
     {},
     0, 1},
};

TEST(Corrections1099, TheIrsRuleForEachKindOfChange) {
  filing::FileSet filed = filing::FileSetOf("ACME", testing_support::SampleEmployer(), {}, Filed());
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.what);
    std::vector<data::ContractorRecord> now = Filed();
    test.change(now);
    Corrections1099 corrections =
        CompareContractors(filed, filing::FileSetOf("ACME", testing_support::SampleEmployer(), {}, now));
    std::vector<std::string> lines;
    for (const CorrectionLine& line : corrections.lines) {
      lines.push_back(std::string(FormName(line.form)) + "|" + line.tin + "|" + line.name + "|" + line.box + "|" +
                      line.filed + "|" + line.correct + "|" + (line.two_steps ? "two steps" : "one step"));
    }
    EXPECT_EQ(lines, test.lines);
    EXPECT_EQ(corrections.corrected.size(), test.corrected);
    EXPECT_EQ(corrections.originals.size(), test.originals);
  }
}

TEST(Corrections1099, TheWorksheetHasItsHeaderAndQuotesWhatNeedsIt) {
  Corrections1099 corrections;
  corrections.lines.push_back({Form1099::kMisc, "98-7654321", "LEE, PARKS & CO", "1", "2400.00", "2500.00", false});
  EXPECT_EQ(WorksheetCsv(corrections),
            "Form,Recipient TIN,Recipient name,Box,Filed,Correct,Correction\r\n"
            "1099-MISC,98-7654321,\"LEE, PARKS & CO\",1,2400.00,2500.00,one step\r\n");
}

}  // namespace
}  // namespace filed
