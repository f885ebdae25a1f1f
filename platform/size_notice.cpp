#include "platform/size_notice.h"

#include <sstream>

#include "platform/screen_buffer.h"

namespace platform {

namespace {

std::string WhatToChange(int columns, int rows) {
  std::string wide = std::to_string(kScreenColumns) + " columns";
  std::string tall = std::to_string(kScreenRows) + " rows";
  if (columns < kScreenColumns && rows < kScreenRows) return "Make the window at least " + wide + " wide and " + tall + " tall;";
  if (columns < kScreenColumns) return "Make the window at least " + wide + " wide;";
  return "Make the window at least " + tall + " tall;";
}

// Fills lines word by word up to `width` characters.
void AddWrapped(const std::string& text, int width, std::vector<std::string>& lines) {
  std::istringstream words(text);
  std::string word;
  std::string line;
  while (words >> word) {
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(line);
}

}  // namespace

std::vector<std::string> SizeNoticeLines(int columns, int rows) {
  std::vector<std::string> lines;
  AddWrapped("Terminal too small: needs " + std::to_string(kScreenColumns) + "x" + std::to_string(kScreenRows) +
                 ", now " + std::to_string(columns) + "x" + std::to_string(rows) + ".",
             columns, lines);
  AddWrapped(WhatToChange(columns, rows) + " the program goes on where it was.", columns, lines);
  AddWrapped("Ctrl+C leaves the program.", columns, lines);
  return lines;
}

}  // namespace platform
