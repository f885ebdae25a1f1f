#pragma once
// What changes from one tax year to the next: the social security wage
// base, the payroll tax rates, the 1099 reporting thresholds and the
// changes of the forms themselves.

#include "filing/money.h"

namespace filing {

struct TaxYear {
  int year = 0;
  Cents socialSecurityWageBase = 0;
  int socialSecurityRateBasisPoints = 620;      // 6.2%
  int medicareRateBasisPoints = 145;            // 1.45%
  int additionalMedicareRateBasisPoints = 90;   // 0.9% on wages above the threshold
  Cents additionalMedicareThreshold = 200'000'00;
  // The 1099 threshold of every box that has none of its own.
  Cents threshold1099 = 0;
  Cents royaltiesThreshold = 10'00;
  Cents substitutePaymentsThreshold = 10'00;
  // W-2 box 14 is split into 14a Other and 14b Treasury tipped occupation
  // code, and the EFW2 employer record carries an optional signature PIN.
  bool w2Box14Split = false;
  bool efw2SignaturePin = false;
};

// The supported tax year, or nullptr.
const TaxYear* FindTaxYear(int year);

// The latest year whose rules are known.
const TaxYear& LatestTaxYear();

// "2025 and 2026", for messages refusing any other year.
const char* SupportedTaxYearsText();

// Social security tax on wages plus tips at the year's rate (no cap applied).
Cents SocialSecurityTaxDue(const TaxYear& taxYear, Cents wagesAndTips);
// Medicare tax on Medicare wages, with the additional rate above the threshold.
Cents MedicareTaxDue(const TaxYear& taxYear, Cents medicareWages);

}  // namespace filing
