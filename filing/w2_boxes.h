#pragma once
// An employee record read as today's Form W-2: every box the record fills,
// amounts in cents, texts as UTF-8 without surrounding blanks. Box 9 has
// no entry; boxes b, c and d come from the employer (b, c) or are unused.

#include <string>

#include "data/records.h"
#include "filing/money.h"

namespace filing {

struct W2Boxes {
  // a: the three parts as stored; Ssn() the nine digits when each part is whole.
  std::string ssnArea, ssnGroup, ssnSerial;
  // e
  std::string firstName, middleInitial, lastName;
  // f
  std::string street, city, state, zip, zipExt;

  Cents box1Wages = 0;
  Cents box2FederalIncomeTax = 0;
  Cents box3SocialSecurityWages = 0;
  Cents box4SocialSecurityTax = 0;
  Cents box5MedicareWages = 0;
  Cents box6MedicareTax = 0;
  Cents box7SocialSecurityTips = 0;
  Cents box8AllocatedTips = 0;
  Cents box10DependentCare = 0;
  Cents box11NonqualifiedPlans = 0;
  Cents box12C = 0;  // group-term life insurance over $50,000
  Cents box12D = 0;  // elective deferrals under a 401(k)
  bool box13StatutoryEmployee = false;
  bool box13RetirementPlan = false;
  bool box13ThirdPartySickPay = false;  // the records never hold it
  Cents box14aBenefits = 0;             // box 14 (14a from 2026), labelled "BENEFITS"

  std::string box15State, box15EmployerStateId;
  Cents box16StateWages = 0;
  Cents box17StateIncomeTax = 0;
  Cents box18LocalWages = 0;
  Cents box19LocalIncomeTax = 0;
  std::string box20LocalityName;

  // Not on today's form (kept so that a check or a writer can see it).
  Cents advanceEicPayment = 0;

  std::string Ssn() const { return ssnArea + ssnGroup + ssnSerial; }
  // NNN-NN-NNNN
  std::string SsnWithHyphens() const { return ssnArea + "-" + ssnGroup + "-" + ssnSerial; }
};

W2Boxes MapEmployee(const data::EmployeeRecord& employee, const data::EmployerRecord& employer);
// The same into `w2`, whose strings keep their room from record to record.
void MapEmployeeInto(W2Boxes& w2, const data::EmployeeRecord& employee, const data::EmployerRecord& employer);
// Its two halves: the amounts and marks, and the texts (for a pass that
// reads the texts in place and needs them as strings only to file them).
void MapEmployeeAmounts(W2Boxes& w2, const data::EmployeeRecord& employee);
void MapEmployeeTexts(W2Boxes& w2, const data::EmployeeRecord& employee, const data::EmployerRecord& employer);

// "DOE, JANE": the last name, a comma and the first name (either alone
// when the other is empty).
std::string EmployeeDisplayName(const data::EmployeeRecord& employee);

}  // namespace filing
