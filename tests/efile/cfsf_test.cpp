// The Combined Federal/State Filing mark of the IRIS 1099 files: Y only
// when the profile asks for it, the form has state tax and the payer's
// state takes part.

#include "efile/cfsf.h"

#include <gtest/gtest.h>

#include "efile/iris_writer.h"
#include "filing/file_set.h"
#include "tests/support/file_set_writer.h"

namespace efile {
namespace {

TEST(Cfsf, TheFormIsMarkedOnlyWhenAllThreeHold) {
  const struct {
    bool asked;
    const char* state;
    filing::Cents tax;
    bool filed;
  } kCases[] = {
      {true, "OH", 1250, true},  {true, "oh", 1250, true},   {false, "OH", 1250, false},
      {true, "OH", 0, false},    {true, "IL", 1250, false},  {true, "MO", 1250, false},
      {true, "", 1250, false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(CfsfFiled(c.asked, c.state, c.tax), c.filed) << c.asked << " " << c.state << " " << c.tax;
  }
  // The IRS's codes, not the SSA's, where they differ.
  EXPECT_EQ(CfsfCode("CO"), 7);
  EXPECT_EQ(CfsfCode("CT"), 8);
  EXPECT_EQ(CfsfCode("IL"), 0);
}

// The CF/SF column of each form of an Ohio payer's IRIS files.
TEST(Cfsf, TheIrisColumnSaysItForEachForm) {
  data::EmployerRecord payer = testing_support::SampleEmployer();
  payer.EmployerState.Assign("OH");
  data::ContractorRecord withheld = testing_support::SampleContractor();
  withheld.StateIncomeTaxWithheld = testing_support::Amount(12.50);
  data::ContractorRecord rents = testing_support::SampleContractor();
  rents.NonemployeeCompensation = testing_support::Amount(0);
  rents.Rents = testing_support::Amount(2400);
  filing::FileSet set = filing::FileSetOf("ACME", payer, {}, {withheld, testing_support::SampleContractor(), rents});
  filing::Profile profile;
  profile.taxYear = 2026;
  profile.employer.phone = "2175550100";
  auto marks = [&](const IrisFile& file) {
    std::span<const IrisColumn> columns = IrisColumnsFor(file.form, 2026);
    std::size_t column = 0;
    while (columns[column].key != "cfsf") ++column;
    std::string found;
    std::size_t at = file.bytes.find("\r\n") + 2;
    while (at < file.bytes.size()) {
      std::size_t end = file.bytes.find("\r\n", at);
      std::string row = file.bytes.substr(at, end - at);
      std::size_t field = 0;
      for (std::size_t i = 0; i < column; ++i) field = row.find(',', field) + 1;
      found += row.substr(field, 1);
      at = end + 2;
    }
    return found;
  };
  for (bool asked : {false, true}) {
    profile.payer.combinedFederalState = asked;
    IrisOutput output = WriteIris(set, profile);
    ASSERT_EQ(output.files.size(), 2u);
    EXPECT_EQ(marks(output.files[0]), asked ? "YN" : "NN");  // NEC: with and without state tax
    EXPECT_EQ(marks(output.files[1]), "N");  // MISC without state tax
  }
}

}  // namespace
}  // namespace efile
