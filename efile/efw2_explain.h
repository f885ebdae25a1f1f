#pragma once
// An EFW2 or EFW2C file as a person reads it: each record, then each of
// its fields by position, title and value.

#include <string>
#include <vector>

#include "efile/efw2_reader.h"
#include "efile/efw2c_reader.h"

namespace efile {

// "record 3  RW\n    3-11    SSN    123456789\n ..."; blank fields are left
// out, money shows dollars and cents, texts without their fill.
std::string ExplainEfw2(const Efw2Contents& contents);

// The same for a file of Forms W-2c; a correction's money field left blank
// (its pair not corrected) is left out.
std::string ExplainEfw2c(const Efw2cContents& contents);

}  // namespace efile
