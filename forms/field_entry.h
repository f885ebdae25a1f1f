#pragma once
// Fields named by number: shown at their place as the template describes
// them, and entered through the field editor.

#include <cstdint>
#include <string>

#include "data/real6.h"
#include "forms/field_exit.h"
#include "forms/template_file.h"

namespace forms {

// Shows field `fieldNumber` of the ring at `mark`: the text for kind S,
// the whole number for B, I, L and W, the amount for R. A number the ring
// does not hold shows nothing.
void ShowField(platform::Machine& machine, TemplateMark mark, std::int16_t fieldNumber, const std::string& text,
               std::int32_t whole, data::Real6 amount);

// Lets the operator enter the field. On ExitDone the values are replaced;
// on every other exit they stay. The field is shown again either way.
void EnterField(platform::Machine& machine, TemplateMark mark, std::int16_t fieldNumber, std::string& text,
                std::int32_t& whole, data::Real6& amount, FieldExit& exitCode);

}  // namespace forms
