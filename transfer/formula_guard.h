#pragma once
// Texts that a spreadsheet would run as a formula when it opens the CSV
// (those starting with =, +, -, @, a tab or a carriage return) are
// exported behind an apostrophe, which makes the spreadsheet show them
// as text; import takes the apostrophe away again, so that import reads
// back exactly what export wrote. A text that itself starts with an
// apostrophe before such a character gets one more, so the two stay
// each other's inverse. Amounts and marks are never guarded: they are
// numbers or X.

#include <string>
#include <string_view>

#include "transfer/record_columns.h"

namespace transfer {

// `value` of `column` as export writes it.
std::string WithFormulaGuard(const Column& column, std::string value);
// What export puts before `value`: the guard, or nothing.
std::string_view FormulaGuardFor(const Column& column, std::string_view value);

// The value import stores for `value` of `column`: without the guard's
// apostrophe where export would have put one.
std::string_view WithoutFormulaGuard(const Column& column, std::string_view value);

}  // namespace transfer
