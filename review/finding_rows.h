#pragma once
// The rows of the review screen that show the check's findings for the
// record on the bar: each finding wrapped at blanks to the screen's width,
// in the screen's character set, as many as the rows hold.

#include <cstddef>
#include <string>
#include <vector>

namespace review {

// `findings` are UTF-8 texts. Each starts its first row after two blanks
// and goes on in rows indented by four, broken at a blank where it can be;
// a character the screen's character set lacks shows as '?'. When not all
// fit in `rows` rows, the last row says how many findings were left out and
// names `checkCommand` for the whole list.
std::vector<std::string> FindingRows(const std::vector<std::string>& findings, std::size_t width,
                                     std::size_t rows, const std::string& checkCommand);

}  // namespace review
