#pragma once
// Reading an EFW2 file back: every record checked against its tax year's
// layout, the order of the records, and the counts and totals of RT, RU
// and RF against the records they add up; a state's file likewise against
// that state's table. A file that fails any of these is refused whole.

#include <stdexcept>
#include <string_view>
#include <vector>

#include "efile/efw2_layout.h"

namespace efile {

// A damaged file: the text names the record (numbered from 1) and the fault.
class Efw2Damage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Efw2Record {
  const RecordLayout* layout;
  std::string_view bytes;  // 512, without the CR LF
};

struct StateW2;

struct Efw2Contents {
  const Efw2Layout* layout;
  std::vector<Efw2Record> records;
  // A state's file (one that holds RS records): the state its RS names.
  const StateW2* state = nullptr;
};

// The records of `file`, which the result points into; throws Efw2Damage.
// A file with RS records is read as the file of the state they name, with
// that state's records, layouts and totals.
Efw2Contents ReadEfw2(std::string_view file);

}  // namespace efile
