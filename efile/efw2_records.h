#pragma once
// The records of an EFW2 file built from the employer record, the W-2
// boxes of each employee and the filing profile.

#include <string>

#include "data/records.h"
#include "efile/efw2_layout.h"
#include "efile/fixed_record.h"
#include "filing/profile.h"
#include "filing/w2_boxes.h"

namespace efile {

// The employer's address as EFW2 writes it: EmployerAddress1 is the
// delivery address (street or PO box), EmployerAddress2 the location
// address (suite, attention).
struct Efw2Address {
  std::string location, delivery, city, state, zip, zipExt;
};
Efw2Address EmployerAddress(const data::EmployerRecord& employer);

// The employer's EIN as its nine digits (as stored when it is not one).
std::string EmployerEin(const data::EmployerRecord& employer);

// RA: the submitter is the employer (its EIN, name and address), with the
// profile's BSO user ID, contact and preparer code; not a resubmission,
// the employer's own software. `ra` is a builder of the year's RA.
void BuildRa(RecordBuilder& ra, const data::EmployerRecord& employer, const filing::Profile& profile);

// RE: the employer, with the profile's kind of employer, employment code,
// contact and indicators; the signature PIN where the year has one.
void BuildRe(RecordBuilder& re, const data::EmployerRecord& employer, const filing::Profile& profile);

// The fields of RW and RO that each employee fills, found once for a
// whole file.
struct EmployeeFields {
  EmployeeFields(const Efw2Layout& layout, const filing::Profile& profile);
  const LayoutField &ssn, &first_name, &middle_name, &last_name, &delivery_address, &city, &state,
      &zip, &zip_ext;
  const LayoutField &box1, &box2, &box3, &box4, &box5, &box6, &box7, &box10, &box11, &code_d,
      &code_c;
  const LayoutField &statutory_employee, &retirement_plan, &third_party_sick_pay;
  const LayoutField& allocated_tips;  // RO
};

// RW of one employee, into a cleared builder of the year's RW.
void BuildRw(RecordBuilder& rw, const EmployeeFields& fields, const filing::W2Boxes& w2);

// RO of one employee: allocated tips. Only written when they are not zero.
void BuildRo(RecordBuilder& ro, const EmployeeFields& fields, const filing::W2Boxes& w2);
bool NeedsRo(const filing::W2Boxes& w2);

}  // namespace efile
