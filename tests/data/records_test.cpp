#include "data/records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/program.h"
#include "platform/scripted_terminal.h"

namespace {

template <typename Record>
std::string Image(const Record& record) {
  auto bytes = data::Encode(record);
  return std::string(bytes.begin(), bytes.end());
}

TEST(Records, FullCapacityTextIsFollowedDirectlyByTheNextField) {
  data::EmployerRecord employer{};
  employer.EmployerName.Assign("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");  // 30 characters
  employer.EmployerAddress1.Assign("1 MAIN ST");
  std::string image = Image(employer);
  ASSERT_EQ(image.size(), 154u);
  EXPECT_EQ(image[0], 30);
  EXPECT_EQ(image.substr(1, 30), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
  EXPECT_EQ(image[31], 9);
  EXPECT_EQ(image.substr(32, 9), "1 MAIN ST");
}

TEST(Records, TextLongerThanTheCapacityIsCut) {
  data::EmployeeRecord employee{};
  employee.SsnArea.Assign("12345");
  EXPECT_EQ(employee.SsnArea.View(), "123");
  employee.MiddleInitial.Assign("QX");
  EXPECT_EQ(employee.MiddleInitial.Str(), "Q");
}

struct Placement {
  const char* name;
  std::size_t offset;
};

// Each field is written through the record and found at its offset in the image.
TEST(Records, EmployeeFieldsLieAtTheirOffsets) {
  data::EmployeeRecord e{};
  e.City.Assign("C");
  e.Street.Assign("S");
  e.StateName.Assign("N");
  e.LocalityName.Assign("L");
  e.DeferredCompensation.Assign("X");
  e.StateIncomeTax = data::Real6::FromDouble(1.0);
  e.LocalWages = data::Real6::FromDouble(10.0);
  e.AllocatedTips = data::Real6::FromDouble(100.0);
  e.BenefitsIncludedInWages = data::Real6::FromDouble(-1.0);
  std::string image = Image(e);
  ASSERT_EQ(image.size(), 238u);
  const Placement texts[] = {{"City", 43}, {"Street", 59}, {"StateName", 116}, {"LocalityName", 131},
                             {"DeferredCompensation", 152}};
  for (const auto& t : texts) EXPECT_EQ(image[t.offset], 1) << t.name;
  EXPECT_EQ(static_cast<std::uint8_t>(image[104]), 0x81);
  EXPECT_EQ(static_cast<std::uint8_t>(image[125]), 0x84);
  EXPECT_EQ(static_cast<std::uint8_t>(image[154]), 0x87);
  EXPECT_EQ(static_cast<std::uint8_t>(image[232]), 0x81);
  EXPECT_EQ(static_cast<std::uint8_t>(image[237]), 0x80);
}

TEST(Records, ContractorFieldsLieAtTheirOffsets) {
  data::ContractorRecord c{};
  c.ContractorZip.Assign("12345");
  c.DirectSales.Assign(" ");
  c.Rents = data::Real6::FromDouble(1.0);
  c.StateIncomeTaxWithheld = data::Real6::FromDouble(0.5);
  std::string image = Image(c);
  ASSERT_EQ(image.size(), 167u);
  EXPECT_EQ(image.substr(99, 6), "\x05" "12345");
  EXPECT_EQ(image.substr(105, 2), "\x01 ");
  EXPECT_EQ(static_cast<std::uint8_t>(image[107]), 0x81);
  EXPECT_EQ(static_cast<std::uint8_t>(image[161]), 0x80);
  EXPECT_TRUE(data::IsSet(c.DirectSales));  // a blank counts as set
}

TEST(Records, DecodeGivesBackTheEncodedRecord) {
  data::ContractorRecord c{};
  c.ContractorName.Assign("ACME WIDGETS");
  c.NonemployeeCompensation = data::Real6::FromDouble(1234.56);
  auto back = data::Decode<data::ContractorRecord>(data::Encode(c));
  EXPECT_EQ(back.ContractorName.View(), "ACME WIDGETS");
  EXPECT_EQ(back.NonemployeeCompensation.Bytes(), c.NonemployeeCompensation.Bytes());
}

TEST(Records, ClearingForEntryKeepsTheBytesAfterTheLength) {
  data::EmployeeRecord e{};
  e.LastName.Assign("SMITH");
  e.Wages = data::Real6::FromDouble(5.0);
  data::ClearForEntry(e);
  EXPECT_TRUE(e.LastName.Empty());
  EXPECT_EQ(std::string(e.LastName.chars.data(), 5), "SMITH");
  EXPECT_TRUE(e.Wages.IsZero());
}

TEST(Records, PadRightFillsWithBlanksAndNeverShortens) {
  data::CountedString<30> text;
  text.PadRight(30);
  EXPECT_EQ(text.Str(), std::string(30, ' '));
  data::CountedString<20> city;
  city.Assign("SPRINGFIELD");
  city.PadRight(5);
  EXPECT_EQ(city.Str(), "SPRINGFIELD");
}

TEST(FileSet, NamesAreTheBaseNameAsTypedWithTheSuffixes) {
  platform::ScriptedTerminal terminal;
  platform::FakeClock clock;
  platform::Machine machine(terminal, clock);
  data::Program program(machine);
  program.BindFileSet("PayRoll");
  EXPECT_EQ(program.EmployerFile.Name(), "PayRoll.MPR");
  EXPECT_EQ(program.EmployeeFile.Name(), "PayRoll.MPE");
  EXPECT_EQ(program.ContractorFile.Name(), "PayRoll.CTR");
  program.BindFileSet("");
  EXPECT_EQ(program.EmployerFile.Name(), ".MPR");
}

}  // namespace
