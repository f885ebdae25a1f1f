#pragma once
// A text cut to the field of an electronic filing, in the record it comes
// from: the writers say each one, the commands print it unless the check
// said it already.

#include <string>

namespace efile {

struct TextCutNote {
  std::string file_name;
  int record;           // from 1
  std::string full;     // the text before the cut
  std::string message;  // "NAME.MPE record 3 (DOE, JANE): RW 88-109 ..."
};

}  // namespace efile
