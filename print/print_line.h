#pragma once
// A printed line of fixed width: blanks into which texts are inserted at
// 1-based character positions. Inserting pushes the rest of the line to
// the right and cuts it back to the width, so a text that reaches the next
// position is split there, and an empty text changes nothing.

#include <cstddef>
#include <string>
#include <string_view>

namespace print {

inline constexpr std::size_t kW2LineWidth = 67;
inline constexpr std::size_t k1099LineWidth = 70;

class PrintLine {
 public:
  explicit PrintLine(std::size_t width) : chars_(width, ' ') {}

  // Back to all blanks, at the full width.
  void Reset();
  // The first position - 1 characters, then `text`, then the rest of the
  // line from `position` on, cut back to the width.
  void Insert(std::string_view text, std::size_t position);
  // Every character of the line, trailing blanks included.
  std::string_view Text() const { return chars_; }

 private:
  std::string chars_;
  // Everything from here to the end of the line is blank, so an insert
  // there has nothing to push to the right.
  std::size_t blankFrom_ = 0;
};

}  // namespace print
