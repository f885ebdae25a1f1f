#pragma once
// Whole files read at once.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>


namespace transfer {

struct FileBytes {
  std::optional<std::vector<std::uint8_t>> bytes;  // nothing when the file cannot be read
  int errnoValue = 0;                              // why not (ENOENT for a missing file)
};

FileBytes ReadWholeFile(const std::string& name);

// "NAME: reason" for a file that cannot be read.
std::string ReadFailure(const std::string& name, int errnoValue);

}  // namespace transfer
