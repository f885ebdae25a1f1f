#pragma once
// A directory search by name pattern: true when the directory part of the
// name (the current directory when there is none) holds a regular file,
// or a symbolic link to one, whose name matches the last part, where "?"
// matches one character and "*" any run of characters. Nothing is opened.

#include <string>
#include <string_view>

namespace files {

bool FileExists(const std::string& pattern);

// "?" one character, "*" any run; everything else literally.
bool NameMatches(std::string_view pattern, std::string_view name);

}  // namespace files
