#pragma once
// An EFW2 file as a person reads it: each record, then each of its fields
// by position, title and value.

#include <string>

#include "efile/efw2_reader.h"

namespace efile {

// "record 3  RW\n    3-11    SSN    123456789\n ..."; blank fields are left
// out, money shows dollars and cents, texts without their fill.
std::string ExplainEfw2(const Efw2Contents& contents);

}  // namespace efile
