#pragma once
// yearend efw2 NAME --state XX: the state's W-2 file of the employees of
// that state, checked and written in one pass.

#include <string>

namespace commands {

// Writes OUTPUT (default NAME-XX.efw2) and prints what it holds and the
// state's filing rule; the command's exit code. A state the table does
// not hold ends the command (exit 2) with the list of those it holds.
int WriteStateEfw2File(const std::string& name, const std::string& state, const std::string& output);

// The state file's default name, NAME-XX.efw2.
std::string StateEfw2FileName(const std::string& name, const std::string& state);

}  // namespace commands
