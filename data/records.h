#pragma once
// The fixed-length records of the three data files. Every member is a
// byte array, so each struct is its own exact byte image: the codecs copy
// it whole, and the offsets are checked below.

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/counted_string.h"
#include "data/real6.h"

namespace data {

struct EmployerRecord {
  CountedString<30> EmployerName;
  CountedString<30> EmployerAddress1;
  CountedString<30> EmployerAddress2;
  CountedString<20> EmployerCity;
  CountedString<2> EmployerState;
  CountedString<5> EmployerZip;
  CountedString<4> EmployerZipExt;
  CountedString<12> EmployerFederalId;
  CountedString<12> EmployerStateId;
};

struct EmployeeRecord {
  CountedString<3> SsnArea;
  CountedString<2> SsnGroup;
  CountedString<4> SsnSerial;
  CountedString<12> FirstName;
  CountedString<1> MiddleInitial;
  CountedString<15> LastName;
  CountedString<15> City;
  CountedString<30> Street;
  CountedString<2> State;
  CountedString<5> Zip;
  CountedString<4> ZipExt;
  Real6 StateIncomeTax;
  Real6 StateWages;
  CountedString<2> StateName;
  Real6 LocalIncomeTax;
  Real6 LocalWages;
  CountedString<10> LocalityName;
  BoxMark StatutoryEmployee;
  BoxMark Deceased;
  BoxMark PensionPlan;
  BoxMark LegalRep;
  BoxMark Emp942;
  BoxMark DeferredCompensation;
  Real6 AllocatedTips;
  Real6 AdvanceEicPayment;
  Real6 FederalIncomeTaxWithheld;
  Real6 Wages;
  Real6 SocialSecurityTaxWithheld;
  Real6 SocialSecurityWages;
  Real6 SocialSecurityTips;
  Real6 MedicareWages;
  Real6 MedicareTaxWithheld;
  Real6 NonqualifiedPlans;
  Real6 Plan401k;
  Real6 GroupTermLife;
  Real6 DependentCareBenefits;
  Real6 BenefitsIncludedInWages;
};

struct ContractorRecord {
  CountedString<12> ContractorId;
  CountedString<30> ContractorName;
  CountedString<30> ContractorStreet;
  CountedString<20> ContractorCity;
  CountedString<2> ContractorState;
  CountedString<5> ContractorZip;
  BoxMark DirectSales;
  Real6 Rents;
  Real6 Royalties;
  Real6 PrizesAwards;
  Real6 FederalIncomeTaxWithheld;
  Real6 FishingBoatProceeds;
  Real6 MedicalHealthPayments;
  Real6 NonemployeeCompensation;
  Real6 SubstitutePayments;
  Real6 CropInsuranceProceeds;
  Real6 StateIncomeTaxWithheld;
};

inline constexpr std::size_t kEmployerRecordSize = 154;
inline constexpr std::size_t kEmployeeRecordSize = 238;
inline constexpr std::size_t kContractorRecordSize = 167;

static_assert(sizeof(EmployerRecord) == kEmployerRecordSize && alignof(EmployerRecord) == 1);
static_assert(sizeof(EmployeeRecord) == kEmployeeRecordSize && alignof(EmployeeRecord) == 1);
static_assert(sizeof(ContractorRecord) == kContractorRecordSize && alignof(ContractorRecord) == 1);

static_assert(offsetof(EmployerRecord, EmployerAddress1) == 31);
static_assert(offsetof(EmployerRecord, EmployerCity) == 93);
static_assert(offsetof(EmployerRecord, EmployerState) == 114);
static_assert(offsetof(EmployerRecord, EmployerStateId) == 141);
static_assert(offsetof(EmployeeRecord, City) == 43);
static_assert(offsetof(EmployeeRecord, StateIncomeTax) == 104);
static_assert(offsetof(EmployeeRecord, StatutoryEmployee) == 142);
static_assert(offsetof(EmployeeRecord, AllocatedTips) == 154);
static_assert(offsetof(EmployeeRecord, BenefitsIncludedInWages) == 232);
static_assert(offsetof(ContractorRecord, DirectSales) == 105);
static_assert(offsetof(ContractorRecord, StateIncomeTaxWithheld) == 161);

template <typename Record>
std::array<std::uint8_t, sizeof(Record)> Encode(const Record& record);
template <typename Record>
Record Decode(const std::array<std::uint8_t, sizeof(Record)>& bytes);

// Every amount of a record, in storage order.
std::array<Real6*, 18> AmountFields(EmployeeRecord& record);
std::array<Real6*, 10> AmountFields(ContractorRecord& record);

// Clears a record as the entry screens do: every text and mark to length
// 0 (the bytes after the length byte stay), every amount to zero.
void ClearForEntry(EmployerRecord& record);
void ClearForEntry(EmployeeRecord& record);
void ClearForEntry(ContractorRecord& record);

}  // namespace data
