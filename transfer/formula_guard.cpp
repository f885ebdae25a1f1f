#include "transfer/formula_guard.h"

namespace transfer {

namespace {

constexpr char kGuard = '\'';

bool StartsFormula(char c) { return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r'; }

bool IsText(const Column& column) { return column.kind != ColumnKind::Amount && column.kind != ColumnKind::Mark; }

// True when `value` starts with what import takes for a guard.
bool Guarded(std::string_view value) {
  return value.size() >= 2 && value[0] == kGuard && (StartsFormula(value[1]) || value[1] == kGuard);
}

}  // namespace

std::string_view FormulaGuardFor(const Column& column, std::string_view value) {
  if (!IsText(column) || value.empty()) return {};
  if (StartsFormula(value[0]) || Guarded(value)) return "'";
  return {};
}

std::string WithFormulaGuard(const Column& column, std::string value) {
  return std::string(FormulaGuardFor(column, value)) + value;
}

std::string_view WithoutFormulaGuard(const Column& column, std::string_view value) {
  if (IsText(column) && Guarded(value)) value.remove_prefix(1);
  return value;
}

}  // namespace transfer
