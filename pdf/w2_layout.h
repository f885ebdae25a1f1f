#pragma once
// Form W-2 on plain paper: Copies B, C and 2 one above the other on a
// Letter page, with dashed cut lines between them.
//
// Value ids: "a" (SSN), "b" (EIN), "c" (employer's name and address
// lines), "e.first" (first name and initial), "e.last", "f" (address
// lines), "1" to "11", "12a" to "12d" with their codes "12a.code" ...,
// "13.statutory", "13.retirement", "13.sick_pay" (X when checked), "14"
// (2026: "14a", "14b"), "15.state", "15.id", "16" to "20".

#include "pdf/form_layout.h"

namespace pdf {

enum class W2Copy { kB, kC, k2 };

// One copy of the tax year's W-2, 576 x 228 points, its top left at 0,0.
FormLayout W2CopyLayout(int tax_year, W2Copy copy);

// The Letter page of Copies B, C and 2.
FormLayout W2PageLayout(int tax_year);

// The id of box 14's "Other" entry in the tax year: "14", from 2026 "14a".
const char* W2OtherBoxId(int tax_year);

}  // namespace pdf
