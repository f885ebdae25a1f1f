#pragma once
// The three data-entry screens.

#include "data/program.h"

namespace entry {

// Enters the employer record and, once confirmed, replaces the employer file.
void EnterEmployer(data::Program& program);
// Adds employee records at the end of the employee file until Esc.
void EnterEmployees(data::Program& program);
// Adds contractor records at the end of the contractor file until Esc.
void EnterContractors(data::Program& program);

}  // namespace entry
