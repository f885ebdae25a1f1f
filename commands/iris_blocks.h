#pragma once
// The contractors of an IRIS run checked and their rows made in blocks
// side by side, each block on a lane of its own (a helper thread that
// takes no signals), then said and put in file order while the next round
// goes: the same findings, notes, errors, rows and totals, in the same
// order, as one pass checking and writing each contractor in turn.

#include "commands/check_first.h"
#include "efile/iris_writer.h"

namespace commands {

// Reads every contractor record `pass` (begun; a pass of the contractors
// for an electronic filing, without more rules) gives, checks it with the
// tax year's rules and, while the check has found no error, adds its rows
// to `writer` (none when null), their notes and errors said. The damage
// the reads found is said after the last.
void CheckAndWriteContractors(CheckPass& pass, efile::IrisWriter* writer);

}  // namespace commands
