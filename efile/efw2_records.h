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

// RA: the submitter is the employer (its EIN, name and address), with the
// profile's BSO user ID, contact and preparer code; not a resubmission,
// the employer's own software.
RecordBuilder BuildRa(const Efw2Layout& layout, const data::EmployerRecord& employer,
                      const filing::Profile& profile);

// RE: the employer, with the profile's kind of employer, employment code,
// contact and indicators; the signature PIN where the year has one.
RecordBuilder BuildRe(const Efw2Layout& layout, const data::EmployerRecord& employer,
                      const filing::Profile& profile);

// RW of one employee.
RecordBuilder BuildRw(const Efw2Layout& layout, const filing::W2Boxes& w2,
                      const filing::Profile& profile);

// RO of one employee: allocated tips. Only written when they are not zero.
RecordBuilder BuildRo(const Efw2Layout& layout, const filing::W2Boxes& w2);
bool NeedsRo(const filing::W2Boxes& w2);

}  // namespace efile
