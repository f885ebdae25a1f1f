#include "data/records.h"

#include <cstring>

namespace data {

template <typename Record>
std::array<std::uint8_t, sizeof(Record)> Encode(const Record& record) {
  std::array<std::uint8_t, sizeof(Record)> bytes;
  std::memcpy(bytes.data(), &record, sizeof(Record));
  return bytes;
}

template <typename Record>
Record Decode(const std::array<std::uint8_t, sizeof(Record)>& bytes) {
  Record record;
  std::memcpy(&record, bytes.data(), sizeof(Record));
  return record;
}

template std::array<std::uint8_t, kEmployerRecordSize> Encode(const EmployerRecord&);
template std::array<std::uint8_t, kEmployeeRecordSize> Encode(const EmployeeRecord&);
template std::array<std::uint8_t, kContractorRecordSize> Encode(const ContractorRecord&);
template EmployerRecord Decode(const std::array<std::uint8_t, kEmployerRecordSize>&);
template EmployeeRecord Decode(const std::array<std::uint8_t, kEmployeeRecordSize>&);
template ContractorRecord Decode(const std::array<std::uint8_t, kContractorRecordSize>&);

std::array<Real6*, 18> AmountFields(EmployeeRecord& r) {
  return {&r.StateIncomeTax, &r.StateWages, &r.LocalIncomeTax, &r.LocalWages, &r.AllocatedTips,
          &r.AdvanceEicPayment, &r.FederalIncomeTaxWithheld, &r.Wages, &r.SocialSecurityTaxWithheld,
          &r.SocialSecurityWages, &r.SocialSecurityTips, &r.MedicareWages, &r.MedicareTaxWithheld,
          &r.NonqualifiedPlans, &r.Plan401k, &r.GroupTermLife, &r.DependentCareBenefits,
          &r.BenefitsIncludedInWages};
}

std::array<Real6*, 10> AmountFields(ContractorRecord& r) {
  return {&r.Rents, &r.Royalties, &r.PrizesAwards, &r.FederalIncomeTaxWithheld, &r.FishingBoatProceeds,
          &r.MedicalHealthPayments, &r.NonemployeeCompensation, &r.SubstitutePayments,
          &r.CropInsuranceProceeds, &r.StateIncomeTaxWithheld};
}

void ClearForEntry(EmployerRecord& r) {
  for (auto* text : {&r.EmployerName, &r.EmployerAddress1, &r.EmployerAddress2}) text->Clear();
  r.EmployerCity.Clear();
  r.EmployerState.Clear();
  r.EmployerZip.Clear();
  r.EmployerZipExt.Clear();
  r.EmployerFederalId.Clear();
  r.EmployerStateId.Clear();
}

void ClearForEntry(EmployeeRecord& r) {
  r.SsnArea.Clear();
  r.SsnGroup.Clear();
  r.SsnSerial.Clear();
  r.FirstName.Clear();
  r.MiddleInitial.Clear();
  r.LastName.Clear();
  r.City.Clear();
  r.Street.Clear();
  r.State.Clear();
  r.Zip.Clear();
  r.ZipExt.Clear();
  r.StateName.Clear();
  r.LocalityName.Clear();
  for (auto* mark : {&r.StatutoryEmployee, &r.Deceased, &r.PensionPlan, &r.LegalRep, &r.Emp942,
                     &r.DeferredCompensation}) {
    mark->Clear();
  }
  for (Real6* amount : AmountFields(r)) *amount = Real6();
}

void ClearForEntry(ContractorRecord& r) {
  r.ContractorId.Clear();
  r.ContractorName.Clear();
  r.ContractorStreet.Clear();
  r.ContractorCity.Clear();
  r.ContractorState.Clear();
  r.ContractorZip.Clear();
  r.DirectSales.Clear();
  for (Real6* amount : AmountFields(r)) *amount = Real6();
}

}  // namespace data
