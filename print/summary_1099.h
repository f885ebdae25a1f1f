#pragma once
// The 1099 summary: every contractor's 10 amounts added into slots 1 to
// 10 of the totals table during the all-forms run, and one 22-line page of
// the totals laid out on the 1099 form's grid.

#include <array>
#include <string>

#include "data/program.h"

namespace print {

// The contractor amount that each totals slot sums, slot 1 first.
inline constexpr std::array<data::Real6 data::ContractorRecord::*, 10> k1099TotalsSlots = {
    &data::ContractorRecord::Rents,
    &data::ContractorRecord::Royalties,
    &data::ContractorRecord::PrizesAwards,
    &data::ContractorRecord::FederalIncomeTaxWithheld,
    &data::ContractorRecord::FishingBoatProceeds,
    &data::ContractorRecord::MedicalHealthPayments,
    &data::ContractorRecord::NonemployeeCompensation,
    &data::ContractorRecord::SubstitutePayments,
    &data::ContractorRecord::CropInsuranceProceeds,
    &data::ContractorRecord::StateIncomeTaxWithheld,
};

// Adds each amount of the contractor in memory to its slot, whatever its sign.
void Add1099Totals(data::Program& program);

// Prints the summary page from slots 1 to 10, the employer in memory and
// the direct sales mark of the contractor in memory (the last one read).
void Print1099Summary(data::Program& program);
// The same page composed onto `text`.
void Compose1099Summary(const data::Program& program, std::string& text);

}  // namespace print
