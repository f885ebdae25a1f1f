#pragma once
// Builders of expected printer output that read like the layout tables:
// texts placed at 1-based columns of a line, blank lines, and the printed
// output split back into its lines.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace print_testing {

// One expected line. `At` writes a text over the blanks from a column on,
// growing the line as needed; `Width` fills it with blanks up to a width.
class Line {
 public:
  Line() = default;
  explicit Line(std::size_t width) : chars_(width, ' ') {}

  Line& At(std::size_t column, std::string_view text) {
    if (chars_.size() < column - 1 + text.size()) chars_.resize(column - 1 + text.size(), ' ');
    chars_.replace(column - 1, text.size(), text);
    return *this;
  }
  Line& Width(std::size_t width) {
    if (chars_.size() < width) chars_.resize(width, ' ');
    return *this;
  }
  // The line as printed: its characters, then carriage return and line feed.
  operator std::string() const { return chars_ + "\r\n"; }
  // Its characters alone, as PrintedLines gives a line.
  const std::string& Chars() const { return chars_; }

 private:
  std::string chars_;
};

inline std::string operator+(std::string text, const Line& line) { return text + std::string(line); }
inline std::string LineText(const Line& line) { return line.Chars(); }

// `count` blank lines: each an end of line alone.
inline std::string BlankLines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "\r\n";
  return text;
}

// The printed lines without their ends. Every line must end with carriage
// return and line feed, and no other control character may be printed.
inline std::vector<std::string> PrintedLines(const std::string& printed) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < printed.size()) {
    std::size_t end = printed.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "printed text does not end with CR LF: " << printed.substr(start);
      break;
    }
    lines.push_back(printed.substr(start, end - start));
    start = end + 2;
  }
  for (const std::string& line : lines) {
    for (char c : line) {
      if (static_cast<unsigned char>(c) < 32) ADD_FAILURE() << "control character " << int(c) << " in: " << line;
    }
  }
  return lines;
}

}  // namespace print_testing
