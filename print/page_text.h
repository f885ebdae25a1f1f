#pragma once
// Composed pages and where each one ends, as offsets into the text.

#include <cstddef>
#include <string>
#include <vector>

namespace print {

struct PageText {
  std::string text;
  std::vector<std::size_t> pageEnds;

  // Marks the end of a page at the end of the text.
  void EndPage() { pageEnds.push_back(text.size()); }
  bool Empty() const { return text.empty(); }
  // Empty again, keeping the room.
  void Clear() {
    text.clear();
    pageEnds.clear();
  }
};

}  // namespace print
