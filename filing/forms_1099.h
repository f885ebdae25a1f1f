#pragma once
// A contractor record read as today's 1099-NEC and 1099-MISC: which of the
// two it gets and every box each carries, amounts in cents.

#include <optional>
#include <string>

#include "data/records.h"
#include "filing/money.h"
#include "filing/tin.h"

namespace filing {

struct Form1099Nec {
  Cents box1NonemployeeCompensation = 0;
  bool box2DirectSales = false;
  Cents box4FederalIncomeTax = 0;
  Cents box5StateTax = 0;
  // Box 6, filled only when state tax was withheld: the employer's state
  // and its EmployerStateId.
  std::string box6State, box6PayerStateNumber;
};

struct Form1099Misc {
  Cents box1Rents = 0;
  Cents box2Royalties = 0;
  Cents box3OtherIncome = 0;
  Cents box4FederalIncomeTax = 0;
  Cents box5FishingBoatProceeds = 0;
  Cents box6MedicalHealthPayments = 0;
  bool box7DirectSales = false;
  Cents box8SubstitutePayments = 0;
  Cents box9CropInsurance = 0;
  Cents box16StateTax = 0;
  // Box 17, as box 6 of the 1099-NEC.
  std::string box17State, box17PayerStateNumber;
};

// The recipient as the forms name it. An SSN makes an individual, whose
// name is split into first name, last name and suffix (person_name.h); an
// EIN or a number of undetermined type makes a business named by the
// whole name.
struct Recipient1099 {
  std::string tin;  // as stored, blanks removed
  TinKind tinKind = TinKind::Invalid;
  bool individual = false;
  std::string name, firstName, lastName, suffix;
  std::string street, city, state, zip;
};

struct Contractor1099s {
  Recipient1099 recipient;
  std::optional<Form1099Nec> nec;
  std::optional<Form1099Misc> misc;
};

// A NEC when nonemployee compensation is not zero; a MISC when any other
// payment is not zero or, without a NEC, federal tax withheld or the
// direct sales mark alone.
Contractor1099s MapContractor(const data::ContractorRecord& contractor, const data::EmployerRecord& employer);
// The same into `forms`, whose strings keep their room from record to record.
void MapContractorInto(Contractor1099s& forms, const data::ContractorRecord& contractor,
                       const data::EmployerRecord& employer);

// True when MapContractor gives the contractor a 1099-NEC or a 1099-MISC;
// from the amounts and the mark alone.
bool Gets1099(const data::ContractorRecord& contractor);

}  // namespace filing
