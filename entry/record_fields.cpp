#include "entry/record_fields.h"

namespace entry {

namespace {
template <std::size_t N>
FieldBinding Text(data::CountedString<N>& text) {
  return FieldBinding::Text(text);
}
FieldBinding Amount(data::Real6& amount) { return FieldBinding::Amount(amount); }
}  // namespace

std::array<FieldBinding, kEmployerFieldCount> EmployerFields(data::EmployerRecord& r) {
  return {
      Text(r.EmployerName),       // 1
      Text(r.EmployerAddress1),   // 2
      Text(r.EmployerAddress2),   // 3
      Text(r.EmployerCity),       // 4
      Text(r.EmployerState),      // 5
      Text(r.EmployerZip),        // 6
      Text(r.EmployerZipExt),     // 7
      Text(r.EmployerFederalId),  // 8
      Text(r.EmployerStateId),    // 9
  };
}

std::array<FieldBinding, kEmployeeFieldCount> EmployeeFields(data::EmployeeRecord& r) {
  return {
      Text(r.SsnArea),                       // 1
      Text(r.SsnGroup),                      // 2
      Text(r.SsnSerial),                     // 3
      Text(r.FirstName),                     // 4
      Text(r.MiddleInitial),                 // 5
      Text(r.LastName),                      // 6
      Text(r.Street),                        // 7, stored after City
      Text(r.City),                          // 8
      Text(r.State),                         // 9
      Text(r.Zip),                           // 10
      Text(r.ZipExt),                        // 11
      Text(r.StatutoryEmployee),             // 12, the marks are stored after the state block
      Text(r.Deceased),                      // 13
      Text(r.PensionPlan),                   // 14
      Text(r.LegalRep),                      // 15
      Text(r.Emp942),                        // 16
      Text(r.DeferredCompensation),          // 17
      Amount(r.AllocatedTips),               // 18
      Amount(r.AdvanceEicPayment),           // 19
      Amount(r.FederalIncomeTaxWithheld),    // 20
      Amount(r.Wages),                       // 21
      Amount(r.SocialSecurityTaxWithheld),   // 22
      Amount(r.SocialSecurityWages),         // 23
      Amount(r.SocialSecurityTips),          // 24
      Amount(r.MedicareWages),               // 25
      Amount(r.MedicareTaxWithheld),         // 26
      Amount(r.NonqualifiedPlans),           // 27
      Amount(r.Plan401k),                    // 28
      Amount(r.GroupTermLife),               // 29
      Amount(r.DependentCareBenefits),       // 30
      Amount(r.BenefitsIncludedInWages),     // 31
      Amount(r.StateIncomeTax),              // 32, the state block is stored before the marks
      Amount(r.StateWages),                  // 33
      Text(r.StateName),                     // 34
      Amount(r.LocalIncomeTax),              // 35
      Amount(r.LocalWages),                  // 36
      Text(r.LocalityName),                  // 37
  };
}

std::array<FieldBinding, kContractorFieldCount> ContractorFields(data::ContractorRecord& r) {
  return {
      Text(r.ContractorId),                // 1
      Text(r.ContractorName),              // 2
      Text(r.ContractorStreet),            // 3
      Text(r.ContractorCity),              // 4
      Text(r.ContractorState),             // 5
      Text(r.ContractorZip),               // 6
      Amount(r.Rents),                     // 7
      Amount(r.Royalties),                 // 8
      Amount(r.PrizesAwards),              // 9
      Amount(r.FederalIncomeTaxWithheld),  // 10
      Amount(r.FishingBoatProceeds),       // 11
      Amount(r.MedicalHealthPayments),     // 12
      Amount(r.NonemployeeCompensation),   // 13
      Amount(r.SubstitutePayments),        // 14
      Text(r.DirectSales),                 // 15, stored before the amounts
      Amount(r.CropInsuranceProceeds),     // 16
      Amount(r.StateIncomeTaxWithheld),    // 17
  };
}

}  // namespace entry
