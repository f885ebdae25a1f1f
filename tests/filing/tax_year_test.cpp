#include "filing/tax_year.h"

#include <gtest/gtest.h>

namespace {

TEST(TaxYear, HoldsTheSupportedYearsOnly) {
  const filing::TaxYear* y2025 = filing::FindTaxYear(2025);
  const filing::TaxYear* y2026 = filing::FindTaxYear(2026);
  ASSERT_NE(y2025, nullptr);
  ASSERT_NE(y2026, nullptr);
  EXPECT_EQ(filing::FindTaxYear(2024), nullptr);
  EXPECT_EQ(filing::FindTaxYear(2027), nullptr);
  EXPECT_EQ(y2025->socialSecurityWageBase, 176'100'00);
  EXPECT_EQ(y2026->socialSecurityWageBase, 184'500'00);
  EXPECT_EQ(y2025->threshold1099, 600'00);
  EXPECT_EQ(y2026->threshold1099, 2'000'00);
  EXPECT_EQ(y2026->royaltiesThreshold, 10'00);
  EXPECT_EQ(y2026->substitutePaymentsThreshold, 10'00);
  EXPECT_FALSE(y2025->w2Box14Split);
  EXPECT_TRUE(y2026->w2Box14Split);
  // The largest social security tax the SSA accepts.
  EXPECT_EQ(filing::SocialSecurityTaxDue(*y2025, y2025->socialSecurityWageBase), 10'918'20);
  EXPECT_EQ(filing::SocialSecurityTaxDue(*y2026, y2026->socialSecurityWageBase), 11'439'00);
}

TEST(TaxYear, MedicareTaxAddsTheAdditionalRateAboveTheThreshold) {
  const filing::TaxYear& year = *filing::FindTaxYear(2026);
  EXPECT_EQ(filing::MedicareTaxDue(year, 100'000'00), 1'450'00);
  EXPECT_EQ(filing::MedicareTaxDue(year, 200'000'00), 2'900'00);
  EXPECT_EQ(filing::MedicareTaxDue(year, 250'000'00), 3'625'00 + 450'00);
}

}  // namespace
