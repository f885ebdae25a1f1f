#pragma once
// Form W-2c (Corrected Wage and Tax Statement) on plain paper: one copy a
// Letter page near its top, Copies B, C and 2.
//
// Value ids: "a" (employer's name and address lines), "b" (EIN), "c" (tax
// year and form corrected), "d" (employee's correct SSN), "e" (X when the
// SSN or name is corrected), "f" (previously reported SSN), "g"
// (previously reported name), "h.first", "h.last", "i" (address lines);
// for each box, "prev." and "corr." before its id: "1" to "11", "12a" to
// "12d" with their codes "12a.code" ..., "13.statutory", "13.retirement",
// "13.sick_pay", "14", "15.state", "15.id", "16" to "20".

#include "pdf/form_layout.h"

namespace pdf {

enum class W2cCopy { kB, kC, k2 };

FormLayout W2cPageLayout(int tax_year, W2cCopy copy);

}  // namespace pdf
