#pragma once
// From the boxes of a W-2 or a contractor's 1099s to the values its copies
// show: amounts with two decimals and a point, a box whose amount is zero
// left empty, marks as X, the SSN or TIN shown with its last four digits
// unless the whole number is asked for.

#include <string>

#include "data/records.h"
#include "filing/forms_1099.h"
#include "filing/w2_boxes.h"
#include "pdf/form_values.h"

namespace pdf {

struct CopyOptions {
  int tax_year = 0;
  bool full_tin = false;
  std::string payer_phone;  // printed under the payer's address when given
};

FormValues W2Values(const filing::W2Boxes& boxes, const data::EmployerRecord& employer, const CopyOptions& options);

// The 1099-NEC and 1099-MISC of one contractor (only the forms it has).
FormValues NecValues(const filing::Contractor1099s& forms, const data::EmployerRecord& employer,
                     const CopyOptions& options);
FormValues MiscValues(const filing::Contractor1099s& forms, const data::EmployerRecord& employer,
                      const CopyOptions& options);

}  // namespace pdf
