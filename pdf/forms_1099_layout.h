#pragma once
// Copy B of Forms 1099-NEC and 1099-MISC on plain paper, one form a Letter
// page near its top.
//
// Value ids shared by both: "payer" (name, address and telephone lines),
// "payer_tin", "recipient_tin", "recipient_name", "recipient_street",
// "recipient_city", "account". 1099-NEC: "1", "2" (X when checked), "3"
// to "7". 1099-MISC: "1" to "18", "7" and "13" being check boxes.

#include "pdf/form_layout.h"

namespace pdf {

FormLayout NecPageLayout(int tax_year);
FormLayout MiscPageLayout(int tax_year);

// `page` with the CORRECTED check box above the form, its value id
// "corrected" (X to mark it).
FormLayout CorrectedLayout(FormLayout page);

}  // namespace pdf
