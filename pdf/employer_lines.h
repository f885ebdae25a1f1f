#pragma once
// The employer as every copy shows it: box c of the W-2 and the payer's
// box of the 1099s, and its EIN, never shortened.

#include <string>

#include "data/records.h"

namespace pdf {

// "ACME TOOLS INC\n100 MAIN ST\nSPRINGFIELD, IL 62701-1234": the name, the
// address lines given, the city, state and ZIP (with its extension).
std::string EmployerAddressLines(const data::EmployerRecord& employer);

// NN-NNNNNNN; the stored text when it is not nine digits.
std::string EmployerEin(const data::EmployerRecord& employer);

// "SPRINGFIELD, IL 62701-1234", leaving out what is empty.
std::string CityLine(const std::string& city, const std::string& state, const std::string& zip,
                     const std::string& zip_ext);

}  // namespace pdf
