// The pairing of held and current employees and what each pair needs,
// and the RCW a pair gets, field by field against the EFW2C layout.

#include "filed/w2c_plan.h"

#include <gtest/gtest.h>

#include <functional>

#include "efile/efw2c_layout.h"
#include "efile/fixed_record.h"
#include "filed/correction_files.h"
#include "tests/support/file_set_writer.h"
#include "tests/support/filing_profile.h"

namespace filed {
namespace {

using testing_support::Amount;

filing::Profile Profile2026() { return testing_support::FilingProfile(2026); }

data::EmployeeRecord Person(const char* serial, const char* first) {
  data::EmployeeRecord e = testing_support::SampleEmployee();
  e.SsnSerial.Assign(serial);
  e.FirstName.Assign(first);
  return e;
}

std::vector<data::EmployeeRecord> Filed() { return {Person("0001", "ANN"), Person("0002", "BOB"), Person("0003", "CAL")}; }

std::shared_ptr<FilingContext> Context(const std::string& file) {
  auto context = std::make_shared<FilingContext>();
  context->employer = testing_support::SampleEmployer();
  context->profile = Profile2026();
  context->employee_file = file;
  return context;
}

std::vector<HeldW2> Held(const std::vector<data::EmployeeRecord>& employees) {
  auto context = Context("ACME.filed/001-efw2/ACME.MPE");
  std::vector<HeldW2> held;
  for (std::size_t i = 0; i < employees.size(); ++i) held.push_back({employees[i], context, static_cast<int>(i + 1)});
  return held;
}

struct PlanCase {
  const char* what;
  std::function<void(std::vector<data::EmployeeRecord>&)> change;
  // Per item: kind, held index, current index.
  std::vector<std::tuple<W2cKind, int, int>> items;
  const char* warning;  // a part of the one warning, or "" for none
};

const PlanCase kPlanCases[] = {
    {"unchanged", [](auto&) {}, {}, ""},
    {"wages", [](auto& e) { e[1].Wages = Amount(51000); }, {{W2cKind::kRcw, 1, 1}}, ""},
    {"SSN corrected at the same record", [](auto& e) { e[1].SsnSerial.Assign("0009"); }, {{W2cKind::kRcw, 1, 1}}, ""},
    {"deleted employee", [](auto& e) { e.erase(e.begin() + 1); }, {{W2cKind::kFiledInError, 1, -1}},
     "warning: SSN 123-45-0002 was filed (ACME.filed/001-efw2/ACME.MPE record 2) but is no employee now"},
    {"new employee", [](auto& e) { e.push_back(Person("0004", "DAN")); }, {{W2cKind::kNeverFiled, -1, 3}},
     "ACME.MPE record 4 (DOE, DAN): warning: never filed"},
    {"address only", [](auto& e) { e[0].Street.Assign("9 OAK ST"); }, {{W2cKind::kAddressOnly, 0, 0}},
     "ACME.MPE record 1 (DOE, ANN): warning: only the address changed"},
    {"state wages only", [](auto& e) { e[2].StateWages = Amount(1); }, {{W2cKind::kCopiesOnly, 2, 2}}, ""},
    {"moved up by a deletion",
     [](auto& e) { e.erase(e.begin()); },
     {{W2cKind::kFiledInError, 0, -1}},
     "SSN 123-45-0001 was filed"},
};

TEST(W2cPlan, PairsAndSortsEachEmployee) {
  for (const PlanCase& test : kPlanCases) {
    SCOPED_TRACE(test.what);
    std::vector<data::EmployeeRecord> now = Filed();
    test.change(now);
    W2cPlan plan = PlanW2c(Held(Filed()), now, *Context("ACME.MPE"));
    std::vector<std::tuple<W2cKind, int, int>> items;
    for (const W2cItem& item : plan.items) items.emplace_back(item.kind, item.held, item.current);
    EXPECT_EQ(items, test.items);
    EXPECT_TRUE(plan.errors.empty());
    if (*test.warning == '\0') {
      EXPECT_TRUE(plan.warnings.empty()) << plan.warnings.front();
    } else {
      ASSERT_EQ(plan.warnings.size(), 1u);
      EXPECT_NE(plan.warnings[0].find(test.warning), std::string::npos) << plan.warnings[0];
    }
    // Once the W-2c file is filed, the SSA holds the records as they are:
    // nothing is left to correct, and the employee never filed stays so.
    std::vector<HeldW2> held = Held(Filed());
    auto now_context = Context("ACME.MPE");
    ApplyW2c(held, plan, now, now_context);
    for (const W2cItem& item : PlanW2c(held, now, *now_context).items) {
      EXPECT_EQ(item.kind, W2cKind::kNeverFiled) << "left after the W-2c: " << static_cast<int>(item.kind);
    }
    // Once the EFW2 of the employees never filed is filed, nothing is left.
    std::vector<HeldW2> with_late = Held(Filed());
    AddNeverFiled(with_late, plan, now, now_context);
    for (const W2cItem& item : PlanW2c(with_late, now, *now_context).items) {
      EXPECT_NE(item.kind, W2cKind::kNeverFiled);
    }
  }
}

std::string Field(const std::string& record, const char* key) {
  const efile::LayoutField& field = *efile::Efw2cLayoutTable().rcw.Find(key);
  return std::string(efile::FieldBytes(field, record));
}

// The RCW of the file `now` makes against the three filed employees.
std::string OnlyRcw(const std::vector<data::EmployeeRecord>& now, std::string* rco = nullptr) {
  HeldW2s held;
  held.held = Held(Filed());
  Entry entry;
  entry.folder = "ACME.filed/001-efw2";
  held.efw2 = &entry;
  held.efw2_context = held.held.front().context;
  W2cFile file = WriteW2cFile(held, filing::FileSetOf("ACME", testing_support::SampleEmployer(), now, {}), Profile2026());
  EXPECT_TRUE(file.refusals.empty());
  std::string rcw;
  for (std::size_t at = 0; at + 1026 <= file.bytes.size(); at += 1026) {
    std::string record = file.bytes.substr(at, 1024);
    if (record.starts_with("RCW")) rcw = record;
    if (record.starts_with("RCO") && rco != nullptr) *rco = record;
  }
  return rcw;
}

TEST(W2cRecord, OnlyTheChangedPairsAndTheOnesTiedToThem) {
  std::vector<data::EmployeeRecord> now = Filed();
  now[1].FederalIncomeTaxWithheld = Amount(5100);
  std::string rcw = OnlyRcw(now);
  EXPECT_EQ(Field(rcw, "ssn"), "123450002");
  EXPECT_EQ(Field(rcw, "orig_ssn"), std::string(9, ' '));
  EXPECT_EQ(Field(rcw, "first_name"), "BOB            ");
  EXPECT_EQ(Field(rcw, "orig_first_name"), std::string(15, ' '));
  EXPECT_EQ(Field(rcw, "delivery_address"), "12 ELM ST             ");
  EXPECT_EQ(Field(rcw, "orig_box2") + Field(rcw, "box2"), "0000050000000000510000");
  for (const char* key : {"box1", "orig_box1", "box3", "box5", "box7", "code_d", "statutory_employee", "orig_statutory_employee"}) {
    EXPECT_EQ(Field(rcw, key).find_first_not_of(' '), std::string::npos) << key;
  }

  // Medicare wages alone: social security wages and tips go with them.
  now = Filed();
  now[0].MedicareWages = Amount(50500);
  rcw = OnlyRcw(now);
  EXPECT_EQ(Field(rcw, "orig_box5") + Field(rcw, "box5"), "0000500000000005050000");
  EXPECT_EQ(Field(rcw, "orig_box3") + Field(rcw, "box3"), "0000500000000005000000");
  EXPECT_EQ(Field(rcw, "orig_box7") + Field(rcw, "box7"), "0000000000000000000000");
  EXPECT_EQ(Field(rcw, "box2"), std::string(11, ' '));
}

TEST(W2cRecord, ACorrectedSsnCarriesTheOriginalSsnAndName) {
  std::vector<data::EmployeeRecord> now = Filed();
  now[2].SsnSerial.Assign("0333");
  now[2].FirstName.Assign("CARL");
  std::string rcw = OnlyRcw(now);
  EXPECT_EQ(Field(rcw, "orig_ssn") + Field(rcw, "ssn"), "123450003123450333");
  EXPECT_EQ(Field(rcw, "orig_first_name"), "CAL            ");
  EXPECT_EQ(Field(rcw, "orig_last_name"), "DOE                 ");
  EXPECT_EQ(Field(rcw, "first_name"), "CARL           ");
  EXPECT_EQ(Field(rcw, "orig_box1"), std::string(11, ' '));

  // A name alone: the original name, no original SSN.
  now = Filed();
  now[0].LastName.Assign("DOE-SMITH");
  rcw = OnlyRcw(now);
  EXPECT_EQ(Field(rcw, "orig_ssn"), std::string(9, ' '));
  EXPECT_EQ(Field(rcw, "orig_last_name"), "DOE                 ");
  EXPECT_EQ(Field(rcw, "last_name"), "DOE-SMITH           ");
}

TEST(W2cRecord, FiledInErrorGoesToZeroWithItsMarksAndAllocatedTips) {
  std::vector<data::EmployeeRecord> filed = Filed();
  std::vector<data::EmployeeRecord> now = Filed();
  now.pop_back();
  // The third, filed with a retirement plan and allocated tips, is gone.
  HeldW2s held;
  held.held = Held(filed);
  held.held[2].employee.PensionPlan.Assign("X");
  held.held[2].employee.AllocatedTips = Amount(300);
  Entry entry;
  held.efw2 = &entry;
  held.efw2_context = held.held.front().context;
  W2cFile file = WriteW2cFile(held, filing::FileSetOf("ACME", testing_support::SampleEmployer(), now, {}), Profile2026());
  ASSERT_EQ(file.summary.rcw_count, 1);
  ASSERT_EQ(file.summary.rco_count, 1);
  std::string rcw = file.bytes.substr(2 * 1026, 1024);
  std::string rco = file.bytes.substr(3 * 1026, 1024);
  EXPECT_EQ(Field(rcw, "orig_box1") + Field(rcw, "box1"), "0000500000000000000000");
  EXPECT_EQ(Field(rcw, "orig_retirement_plan") + Field(rcw, "retirement_plan"), "10");
  const efile::LayoutField& tips = *efile::Efw2cLayoutTable().rco.Find("allocated_tips");
  EXPECT_EQ(std::string(efile::FieldBytes(tips, rco)), "00000000000");
  EXPECT_EQ(rco.substr(12, 11), "00000030000");
}

TEST(W2cFile, RefusesAChangedEinAndEmploymentCode) {
  HeldW2s held;
  held.held = Held(Filed());
  Entry entry;
  entry.folder = "ACME.filed/001-efw2";
  held.efw2 = &entry;
  held.efw2_context = held.held.front().context;
  data::EmployerRecord employer = testing_support::SampleEmployer();
  employer.EmployerFederalId.Assign("98-7654321");
  filing::Profile profile = Profile2026();
  profile.employer.employmentCode = "A";
  W2cFile file = WriteW2cFile(held, filing::FileSetOf("ACME", employer, Filed(), {}), profile);
  ASSERT_EQ(file.refusals.size(), 2u);
  EXPECT_EQ(file.refusals[0],
            "ACME.MPR: error: the employer's EIN changed from 123456789 to 987654321 since ACME.filed/001-efw2: a W-2c "
            "cannot correct it (two reports are needed)");
  EXPECT_NE(file.refusals[1].find("ACME.toml: error: employment_code changed from R to A"), std::string::npos);
  EXPECT_TRUE(file.bytes.empty());
}

}  // namespace
}  // namespace filed

namespace filed {
namespace {

TEST(W2cRecord, UnderEmploymentCodesQAndXTheSocialSecurityPairsStayBlank) {
  filing::W2Boxes was = filing::MapEmployee(testing_support::SampleEmployee(), testing_support::SampleEmployer());
  filing::W2Boxes is = was;
  is.box5MedicareWages += 10000;
  is.box6MedicareTax += 145;
  const efile::Efw2Layout& layout = *efile::Efw2LayoutFor(2026);
  efile::W2Statement statement(layout, Profile2026());
  efile::StatedW2 filed = statement.Of(was), correct = statement.Of(is);
  auto keys = [&](const char* code) {
    std::string text;
    for (const efile::LayoutField* pair : efile::DifferenceOf(layout, filed, correct, code).rcw_pairs) {
      text += std::string(pair->key) + " ";
    }
    return text;
  };
  EXPECT_EQ(keys("R"), "box3 box5 box6 box7 ");
  EXPECT_EQ(keys("Q"), "box5 box6 ");
  EXPECT_EQ(keys("X"), "");
}

}  // namespace
}  // namespace filed
