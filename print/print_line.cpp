#include "print/print_line.h"

#include <algorithm>

namespace print {

void PrintLine::Reset() {
  std::fill_n(chars_.begin(), blankFrom_, ' ');
  blankFrom_ = 0;
}

void PrintLine::Insert(std::string_view text, std::size_t position) {
  std::size_t width = chars_.size();
  std::size_t at = position == 0 ? 0 : position - 1;
  if (text.empty() || at >= width) return;
  std::size_t kept = std::min(text.size(), width - at);
  auto start = chars_.begin() + static_cast<std::ptrdiff_t>(at);
  if (at < blankFrom_) {
    std::copy_backward(start, chars_.end() - static_cast<std::ptrdiff_t>(kept), chars_.end());
    blankFrom_ = std::min(width, blankFrom_ + kept);
  } else {
    blankFrom_ = at + kept;
  }
  std::copy_n(text.data(), kept, start);
}

}  // namespace print
