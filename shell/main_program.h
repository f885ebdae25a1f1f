#pragma once
// The run from start to end: printer, opening screen, file set name, the
// main menu loop and its actions.

#include "data/program.h"

namespace shell {

void MainProgram(data::Program& program);

}  // namespace shell
