#pragma once
// The W-2 summary: every employee's 18 amounts added into the totals
// table during the all-forms run, and a 33-line page of the totals laid
// out on the W-2 form's grid.

#include <array>
#include <string>

#include "data/program.h"

namespace print {

// The employee amount that each totals slot sums, slot 1 first.
inline constexpr std::array<data::Real6 data::EmployeeRecord::*, 18> kW2TotalsSlots = {
    &data::EmployeeRecord::AllocatedTips,           &data::EmployeeRecord::AdvanceEicPayment,
    &data::EmployeeRecord::FederalIncomeTaxWithheld, &data::EmployeeRecord::Wages,
    &data::EmployeeRecord::SocialSecurityTaxWithheld, &data::EmployeeRecord::SocialSecurityWages,
    &data::EmployeeRecord::SocialSecurityTips,      &data::EmployeeRecord::MedicareWages,
    &data::EmployeeRecord::MedicareTaxWithheld,     &data::EmployeeRecord::NonqualifiedPlans,
    &data::EmployeeRecord::Plan401k,                &data::EmployeeRecord::GroupTermLife,
    &data::EmployeeRecord::DependentCareBenefits,   &data::EmployeeRecord::BenefitsIncludedInWages,
    &data::EmployeeRecord::StateIncomeTax,          &data::EmployeeRecord::StateWages,
    &data::EmployeeRecord::LocalIncomeTax,          &data::EmployeeRecord::LocalWages,
};

// Adds each amount of the employee in memory to its slot, whatever its sign.
void AddW2Totals(data::Program& program);

// Prints the summary page from the totals and the employer in memory.
// Expects the employer's name and second address line filled with blanks
// to 30 characters: the pieces after them start at fixed columns only then.
void PrintW2Summary(data::Program& program);
// The same page composed onto `text`.
void ComposeW2Summary(const data::Program& program, std::string& text);
// The page of `totals` and `employer` composed onto `text`.
void ComposeW2Summary(const data::EmployerRecord& employer, const data::TotalsTable& totals, std::string& text);

}  // namespace print
