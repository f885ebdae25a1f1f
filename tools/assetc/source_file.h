#pragma once
// A readable asset source: its lines, and the error that names the line
// at fault.

#include <stdexcept>
#include <string>
#include <vector>

namespace assetc {

// "file:line: reason" (line 0 for the file as a whole).
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, const std::string& reason);
};

struct SourceFile {
  std::string path;
  std::vector<std::string> lines;  // without line ends; a final CR is dropped

  [[noreturn]] void Fail(int lineNumber, const std::string& reason) const { throw SourceError(path, lineNumber, reason); }
};

SourceFile ReadSourceFile(const std::string& path);

// Writes `bytes` to `path` through a temporary file in the same folder,
// so a failed build never leaves a half-written asset.
void WriteAsset(const std::string& path, const std::string& bytes);

}  // namespace assetc
