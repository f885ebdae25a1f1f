#include "screen_source.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "cp437_text.h"

namespace assetc {

namespace {

using Legend = std::map<char32_t, std::uint8_t>;

bool IsBlankOrComment(const std::string& line) {
  std::size_t first = line.find_first_not_of(" \t");
  return first == std::string::npos || line[first] == '#';
}

std::vector<char32_t> Glyphs(const SourceFile& source, int lineNumber) {
  try {
    return DecodeUtf8(source.lines[static_cast<std::size_t>(lineNumber - 1)]);
  } catch (const std::invalid_argument& bad) {
    source.Fail(lineNumber, bad.what());
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "legend <character> <two hex digits>" with an optional "# comment".
void AddLegendLine(const SourceFile& source, int lineNumber, Legend& legend) {
  std::istringstream words(source.lines[static_cast<std::size_t>(lineNumber - 1)]);
  std::string keyword, character, attribute, rest;
  words >> keyword >> character >> attribute;
  if (words >> rest && rest.front() != '#') source.Fail(lineNumber, "unexpected text after the legend's attribute");
  std::vector<char32_t> glyph;
  try {
    glyph = DecodeUtf8(character);
  } catch (const std::invalid_argument& bad) {
    source.Fail(lineNumber, bad.what());
  }
  if (glyph.size() != 1) source.Fail(lineNumber, "a legend names exactly one character");
  if (attribute.size() != 2 || HexDigit(attribute[0]) < 0 || HexDigit(attribute[1]) < 0) {
    source.Fail(lineNumber, "the attribute must be two hexadecimal digits");
  }
  if (legend.count(glyph[0])) source.Fail(lineNumber, "character '" + character + "' is in the legend twice");
  legend[glyph[0]] = static_cast<std::uint8_t>(HexDigit(attribute[0]) * 16 + HexDigit(attribute[1]));
}

void CheckWidth(const SourceFile& source, int lineNumber, std::size_t width) {
  if (width > kScreenColumns) {
    source.Fail(lineNumber, "line of " + std::to_string(width) + " characters; the screen has " +
                                std::to_string(kScreenColumns) + " columns");
  }
}

void PutPictureRow(const SourceFile& source, int lineNumber, int row, ScreenImage& image) {
  std::vector<char32_t> glyphs = Glyphs(source, lineNumber);
  CheckWidth(source, lineNumber, glyphs.size());
  glyphs.resize(kScreenColumns, U' ');
  std::string bytes;
  try {
    bytes = ToCp437(glyphs);
  } catch (const std::invalid_argument& bad) {
    source.Fail(lineNumber, bad.what());
  }
  for (int column = 1; column <= kScreenColumns; ++column) {
    image.bytes[static_cast<std::size_t>(((row - 1) * kScreenColumns + column - 1) * 2)] =
        static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(column - 1)]);
  }
}

void PutColourRow(const SourceFile& source, int lineNumber, int row, const Legend& legend, ScreenImage& image) {
  std::vector<char32_t> glyphs = Glyphs(source, lineNumber);
  CheckWidth(source, lineNumber, glyphs.size());
  glyphs.resize(kScreenColumns, U'.');
  for (int column = 1; column <= kScreenColumns; ++column) {
    auto entry = legend.find(glyphs[static_cast<std::size_t>(column - 1)]);
    if (entry == legend.end()) {
      source.Fail(lineNumber, "colour character at column " + std::to_string(column) + " is not in the legend");
    }
    image.bytes[static_cast<std::size_t>(((row - 1) * kScreenColumns + column - 1) * 2 + 1)] = entry->second;
  }
}

// The lines from `start` up to the line `endWord` (or the end of the file).
int CountSectionLines(const SourceFile& source, int start, const std::string& endWord) {
  int count = 0;
  while (start + count <= static_cast<int>(source.lines.size()) &&
         source.lines[static_cast<std::size_t>(start + count - 1)] != endWord) {
    ++count;
  }
  return count;
}

}  // namespace

ScreenImage ParseScreenSource(const SourceFile& source) {
  const int lineCount = static_cast<int>(source.lines.size());
  Legend legend;
  int line = 1;
  for (; line <= lineCount && source.lines[static_cast<std::size_t>(line - 1)] != "picture"; ++line) {
    const std::string& text = source.lines[static_cast<std::size_t>(line - 1)];
    if (IsBlankOrComment(text)) continue;
    if (text.rfind("legend", 0) != 0) source.Fail(line, "expected a legend line, a comment or 'picture'");
    AddLegendLine(source, line, legend);
  }
  if (line > lineCount) source.Fail(0, "no 'picture' line");
  if (!legend.count(U'.')) source.Fail(line, "the legend must define '.', the colour of unpainted cells");

  ScreenImage image;
  int pictureStart = line + 1;
  int pictureLines = CountSectionLines(source, pictureStart, "colours");
  if (pictureLines != kScreenRows) {
    source.Fail(line, "the picture has " + std::to_string(pictureLines) + " lines; it needs " +
                          std::to_string(kScreenRows));
  }
  for (int row = 1; row <= kScreenRows; ++row) PutPictureRow(source, pictureStart + row - 1, row, image);

  int coloursLine = pictureStart + kScreenRows;
  if (coloursLine > lineCount) source.Fail(0, "no 'colours' line");
  int colourStart = coloursLine + 1;
  int colourLines = lineCount - colourStart + 1;
  while (colourLines > kScreenRows && IsBlankOrComment(source.lines[static_cast<std::size_t>(colourStart + colourLines - 2)])) {
    --colourLines;  // blank lines and comments after the last colour line
  }
  if (colourLines != kScreenRows) {
    source.Fail(coloursLine, "the colours have " + std::to_string(colourLines) + " lines; they need " +
                                 std::to_string(kScreenRows));
  }
  for (int row = 1; row <= kScreenRows; ++row) PutColourRow(source, colourStart + row - 1, row, legend, image);
  return image;
}

}  // namespace assetc
