#pragma once
// The employees of an EFW2 run checked and their RWs and ROs built in
// blocks side by side, each block on a lane of its own (a helper thread
// that takes no signals, the first on this thread), then said and written
// in file order: the same findings, notes, errors and bytes, in the same
// order, as one pass checking and writing each employee in turn. While
// the lanes go through one round of blocks, this thread says and writes
// the round before and reads the next: two rounds are held in memory, a
// few hundred records a lane.

#include "commands/check_first.h"
#include "efile/efw2_layout.h"
#include "efile/efw2_writer.h"

namespace commands {

// Reads every employee record `pass` (begun; a pass of the employees for
// an electronic filing, without more rules) gives, checks it with the
// tax year's rules and, while the check has found no error, adds it to
// `writer` (none when null): its RW and RO, their notes and errors.
// Returns the number of employees; the damage the reads found is said
// after the last.
int CheckAndWriteEmployees(CheckPass& pass, const efile::Efw2Layout& layout, efile::Efw2Writer* writer);

}  // namespace commands
