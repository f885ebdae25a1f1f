#include "filing/tax_year.h"

#include <iterator>

namespace filing {

namespace {

// In order of year: the last is the latest.
constexpr TaxYear kTaxYears[] = {
    {.year = 2025, .socialSecurityWageBase = 176'100'00, .threshold1099 = 600'00},
    {.year = 2026,
     .socialSecurityWageBase = 184'500'00,
     .threshold1099 = 2'000'00,
     .w2Box14Split = true,
     .efw2SignaturePin = true},
};

}  // namespace

const TaxYear* FindTaxYear(int year) {
  for (const TaxYear& taxYear : kTaxYears) {
    if (taxYear.year == year) return &taxYear;
  }
  return nullptr;
}

const TaxYear& LatestTaxYear() { return kTaxYears[std::size(kTaxYears) - 1]; }

const char* SupportedTaxYearsText() { return "2025 and 2026"; }

Cents SocialSecurityTaxDue(const TaxYear& taxYear, Cents wagesAndTips) {
  return PercentOf(wagesAndTips, taxYear.socialSecurityRateBasisPoints);
}

Cents MedicareTaxDue(const TaxYear& taxYear, Cents medicareWages) {
  Cents due = PercentOf(medicareWages, taxYear.medicareRateBasisPoints);
  if (medicareWages > taxYear.additionalMedicareThreshold) {
    due += PercentOf(medicareWages - taxYear.additionalMedicareThreshold, taxYear.additionalMedicareRateBasisPoints);
  }
  return due;
}

}  // namespace filing
