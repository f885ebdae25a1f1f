#pragma once
// The IRS's Combined Federal/State Filing: the states that take part, with
// their CF/SF codes (not the SSA's RS codes), and whether a 1099 is
// marked for it.

#include <string_view>

#include "filing/money.h"

namespace efile {

// The CF/SF code of a state that takes part (AL 1, ..., CT 8, ...), or 0.
int CfsfCode(std::string_view state);

// The form's Combined Federal/State Filing column: Y when the profile asks
// for CF/SF, the form has state tax withheld and the payer's state takes
// part; N otherwise.
bool CfsfFiled(bool combined_federal_state, std::string_view payer_state, filing::Cents state_tax);

}  // namespace efile
