#include "transfer/record_columns.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "data/records.h"

namespace transfer {

namespace {

using data::ContractorRecord;
using data::EmployeeRecord;
using data::EmployerRecord;

template <typename Field>
constexpr std::size_t CapacityOf() {
  return Field::kCapacity;
}

#define TEXT(Record, field, kind) \
  Column { #field, offsetof(Record, field), ColumnKind::kind, CapacityOf<decltype(Record::field)>(), false }
#define KEY_TEXT(Record, field, kind) \
  Column { #field, offsetof(Record, field), ColumnKind::kind, CapacityOf<decltype(Record::field)>(), true }
#define MARK(Record, field) Column{#field, offsetof(Record, field), ColumnKind::Mark, 1, false}
#define AMOUNT(Record, field) Column{#field, offsetof(Record, field), ColumnKind::Amount, 0, false}

constexpr std::array kEmployerColumns = {
    TEXT(EmployerRecord, EmployerName, Text),       TEXT(EmployerRecord, EmployerAddress1, Text),
    TEXT(EmployerRecord, EmployerAddress2, Text),   TEXT(EmployerRecord, EmployerCity, Text),
    TEXT(EmployerRecord, EmployerState, UpperText), TEXT(EmployerRecord, EmployerZip, Digits),
    TEXT(EmployerRecord, EmployerZipExt, Digits),   TEXT(EmployerRecord, EmployerFederalId, SignedDigits),
    TEXT(EmployerRecord, EmployerStateId, SignedDigits),
};

// The identification number and the names must be in an imported file:
// without them the rows are not employees or contractors at all.
constexpr std::array kEmployeeColumns = {
    KEY_TEXT(EmployeeRecord, SsnArea, Digits),
    KEY_TEXT(EmployeeRecord, SsnGroup, Digits),
    KEY_TEXT(EmployeeRecord, SsnSerial, Digits),
    KEY_TEXT(EmployeeRecord, FirstName, Text),
    TEXT(EmployeeRecord, MiddleInitial, UpperText),
    KEY_TEXT(EmployeeRecord, LastName, Text),
    TEXT(EmployeeRecord, City, Text),
    TEXT(EmployeeRecord, Street, Text),
    TEXT(EmployeeRecord, State, UpperText),
    TEXT(EmployeeRecord, Zip, Digits),
    TEXT(EmployeeRecord, ZipExt, Digits),
    AMOUNT(EmployeeRecord, StateIncomeTax),
    AMOUNT(EmployeeRecord, StateWages),
    TEXT(EmployeeRecord, StateName, Text),
    AMOUNT(EmployeeRecord, LocalIncomeTax),
    AMOUNT(EmployeeRecord, LocalWages),
    TEXT(EmployeeRecord, LocalityName, Text),
    MARK(EmployeeRecord, StatutoryEmployee),
    MARK(EmployeeRecord, Deceased),
    MARK(EmployeeRecord, PensionPlan),
    MARK(EmployeeRecord, LegalRep),
    MARK(EmployeeRecord, Emp942),
    MARK(EmployeeRecord, DeferredCompensation),
    AMOUNT(EmployeeRecord, AllocatedTips),
    AMOUNT(EmployeeRecord, AdvanceEicPayment),
    AMOUNT(EmployeeRecord, FederalIncomeTaxWithheld),
    AMOUNT(EmployeeRecord, Wages),
    AMOUNT(EmployeeRecord, SocialSecurityTaxWithheld),
    AMOUNT(EmployeeRecord, SocialSecurityWages),
    AMOUNT(EmployeeRecord, SocialSecurityTips),
    AMOUNT(EmployeeRecord, MedicareWages),
    AMOUNT(EmployeeRecord, MedicareTaxWithheld),
    AMOUNT(EmployeeRecord, NonqualifiedPlans),
    AMOUNT(EmployeeRecord, Plan401k),
    AMOUNT(EmployeeRecord, GroupTermLife),
    AMOUNT(EmployeeRecord, DependentCareBenefits),
    AMOUNT(EmployeeRecord, BenefitsIncludedInWages),
};

constexpr std::array kContractorColumns = {
    KEY_TEXT(ContractorRecord, ContractorId, SignedDigits),
    KEY_TEXT(ContractorRecord, ContractorName, Text),
    TEXT(ContractorRecord, ContractorStreet, Text),
    TEXT(ContractorRecord, ContractorCity, Text),
    TEXT(ContractorRecord, ContractorState, UpperText),
    TEXT(ContractorRecord, ContractorZip, Digits),
    MARK(ContractorRecord, DirectSales),
    AMOUNT(ContractorRecord, Rents),
    AMOUNT(ContractorRecord, Royalties),
    AMOUNT(ContractorRecord, PrizesAwards),
    AMOUNT(ContractorRecord, FederalIncomeTaxWithheld),
    AMOUNT(ContractorRecord, FishingBoatProceeds),
    AMOUNT(ContractorRecord, MedicalHealthPayments),
    AMOUNT(ContractorRecord, NonemployeeCompensation),
    AMOUNT(ContractorRecord, SubstitutePayments),
    AMOUNT(ContractorRecord, CropInsuranceProceeds),
    AMOUNT(ContractorRecord, StateIncomeTaxWithheld),
};

#undef TEXT
#undef KEY_TEXT
#undef MARK
#undef AMOUNT

// Every field once, in storage order, each right after the one before.
template <std::size_t N>
constexpr bool CoversRecord(const std::array<Column, N>& columns, std::size_t recordSize) {
  std::size_t at = 0;
  for (const Column& column : columns) {
    if (column.offset != at) return false;
    at += column.kind == ColumnKind::Amount ? 6 : column.capacity + 1;
  }
  return at == recordSize;
}
static_assert(CoversRecord(kEmployerColumns, data::kEmployerRecordSize));
static_assert(CoversRecord(kEmployeeColumns, data::kEmployeeRecordSize));
static_assert(CoversRecord(kContractorColumns, data::kContractorRecordSize));

}  // namespace

const RecordLayout& EmployerLayout() {
  static const RecordLayout layout{"employer", data::kEmployerRecordSize, kEmployerColumns};
  return layout;
}

const RecordLayout& EmployeeLayout() {
  static const RecordLayout layout{"employees", data::kEmployeeRecordSize, kEmployeeColumns};
  return layout;
}

const RecordLayout& ContractorLayout() {
  static const RecordLayout layout{"contractors", data::kContractorRecordSize, kContractorColumns};
  return layout;
}

std::string FieldText(const Column& column, const std::uint8_t* record) {
  std::size_t length = std::min<std::size_t>(record[column.offset], column.capacity);
  const char* chars = reinterpret_cast<const char*>(record + column.offset + 1);
  return std::string(chars, length);
}

}  // namespace transfer
