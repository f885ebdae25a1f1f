#pragma once
// A text an electronic filing writes other than it is stored, in the
// record it comes from: its accented letters written plain, or cut to its
// field. The writers say each one; the commands print it unless the check
// said it already.

#include <string>

namespace efile {

struct TextNote {
  std::string file_name;
  int record;           // from 1
  std::string full;     // the text as given to the writer
  std::string message;  // "NAME.MPE record 3 (DOE, JANE): RW 88-109 ..."
};

}  // namespace efile
