#pragma once
// A value of a record that an electronic filing cannot hold, where it
// comes from: the writers refuse the whole file for it.

#include <string>

namespace efile {

struct RecordError {
  std::string file_name;
  int record;           // from 1; 0 when no one record is meant
  std::string message;  // "NAME.MPE record 3 (DOE, JANE): RW 42-61 ..."
};

}  // namespace efile
