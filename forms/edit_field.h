#pragma once
// The field line editor: one value typed in place at a field's screen
// position, keys filtered by kind and class, amounts laid out around an
// automatic decimal point, ranges checked, and the way the operator left
// reported as a FieldExit.

#include <cstdint>
#include <string>

#include "data/real6.h"
#include "forms/field_exit.h"
#include "platform/machine.h"

namespace forms {

inline constexpr std::uint8_t kFillCharacter = 177;

void EditField(platform::Machine& machine, std::int16_t column, std::int16_t row, std::int16_t width, char kind,
               char format, std::string& text, data::Real6& amount, FieldExit& exitCode);

}  // namespace forms
