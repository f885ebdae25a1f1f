#include "filing/tin.h"

#include <gtest/gtest.h>

namespace {

TEST(Tin, SsnRules) {
  const struct {
    const char* digits;
    bool valid;
  } kCases[] = {
      {"123456789", true}, {"899999999", true}, {"12345678", false}, {"12345678X", false}, {"000123456", false},
      {"666123456", false}, {"900123456", false}, {"999999999", false}, {"123006789", false}, {"123450000", false},
  };
  for (const auto& c : kCases) EXPECT_EQ(filing::SsnProblem(c.digits).empty(), c.valid) << c.digits;
}

TEST(Tin, EinRules) {
  for (const char* prefix : {"00", "07", "08", "09", "17", "18", "19", "28", "29", "49", "69", "70", "78", "79", "89"}) {
    EXPECT_FALSE(filing::EinProblem(std::string(prefix) + "1234567").empty()) << prefix;
  }
  EXPECT_TRUE(filing::EinProblem("123456789").empty());
  EXPECT_FALSE(filing::EinProblem("12345678").empty());
  EXPECT_EQ(filing::EinDigits("12-3456789"), "123456789");
  EXPECT_EQ(filing::EinDigits(" 123456789 "), "123456789");
  EXPECT_EQ(filing::EinDigits("1-2-3"), "");
  EXPECT_EQ(filing::EinDigits("123-45-6789"), "");
}

TEST(Tin, ContractorIdShapes) {
  using filing::TinKind;
  const struct {
    const char* text;
    TinKind kind;
  } kCases[] = {
      {"123-45-6789", TinKind::Ssn},   {"12-3456789", TinKind::Ein},      {"123456789", TinKind::Undetermined},
      {" 12-3456789 ", TinKind::Ein},  {"", TinKind::Invalid},            {"123-456789", TinKind::Invalid},
      {"12345678", TinKind::Invalid},  {"123-45-678X", TinKind::Invalid}, {"1234567890", TinKind::Invalid},
  };
  for (const auto& c : kCases) EXPECT_EQ(filing::ClassifyContractorId(c.text), c.kind) << c.text;
}

TEST(Tin, TruncatedShowsTheLastFourDigitsInThePatternOfItsKind) {
  using filing::TinKind;
  const struct {
    const char* text;
    TinKind kind;
    const char* shown;
  } kCases[] = {
      {"123-45-6789", TinKind::Ssn, "XXX-XX-6789"},
      {"123456789", TinKind::Ssn, "XXX-XX-6789"},  // a W-2's SSN, stored without hyphens
      {"98-7654321", TinKind::Ein, "XX-XXX4321"},
      {"987654321", TinKind::Undetermined, "XXXXX4321"},
      {"98-76", TinKind::Invalid, "XXXXX9876"},
  };
  for (const auto& c : kCases) EXPECT_EQ(filing::TruncatedTin(c.text, c.kind), c.shown) << c.text;
}

}  // namespace
