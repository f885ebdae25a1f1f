#pragma once
// Reading a whole file without ever opening it for writing, for the
// commands that only look at a file set.

#include <cstdint>
#include <string>
#include <vector>

namespace files {

struct FileContents {
  bool found = false;   // false: there is no such file
  int error = 0;        // errno of a failed open or read of a file that exists; 0 on success
  std::vector<std::uint8_t> bytes;
};

FileContents ReadWholeFileReadOnly(const std::string& name);

}  // namespace files
