#pragma once
// Reading an EFW2C file back: every record checked against its layout,
// each pair's members both given or both blank, the order of the records,
// and the counts and totals of RCT, RCU and RCF against the records they
// add up. A file that fails any of these is refused whole.

#include <string_view>
#include <vector>

#include "efile/efw2_reader.h"
#include "efile/efw2c_layout.h"

namespace efile {

struct Efw2cContents {
  int tax_year = 0;  // of the first RCE
  std::vector<Efw2Record> records;
};

// The records of `file`, which the result points into; throws Efw2Damage.
Efw2cContents ReadEfw2c(std::string_view file);

// True when the file begins as an EFW2C file does (with "RCA").
bool LooksLikeEfw2c(std::string_view file);

}  // namespace efile
