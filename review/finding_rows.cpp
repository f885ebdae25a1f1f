#include "review/finding_rows.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/cp437.h"
#include "platform/cp437_text.h"

namespace review {

namespace {

constexpr std::string_view kFirstIndent = "  ";
constexpr std::string_view kLaterIndent = "    ";

// The screen characters of a UTF-8 text.
std::string ScreenCharacters(std::string_view utf8) {
  std::string cells;
  for (std::size_t at = 0; at < utf8.size();) {
    std::optional<char32_t> glyph = platform::NextUtf8Character(utf8, at);
    if (!glyph) {
      ++at;
      cells += '?';
      continue;
    }
    std::optional<std::uint8_t> code = platform::UnicodeToCp437(*glyph);
    cells += code ? static_cast<char>(*code) : '?';
  }
  return cells;
}

// One finding's rows, none longer than `width`.
std::vector<std::string> WrappedRows(std::string_view text, std::size_t width) {
  std::vector<std::string> rows;
  std::string_view indent = kFirstIndent;
  while (true) {
    std::size_t room = width - indent.size();
    if (text.size() <= room) {
      rows.push_back(std::string(indent) + std::string(text));
      return rows;
    }
    std::size_t cut = text.rfind(' ', room);
    std::size_t next = cut;
    if (cut == std::string_view::npos || cut == 0) {
      cut = room;
      next = room;
    } else {
      next = cut + 1;
    }
    rows.push_back(std::string(indent) + std::string(text.substr(0, cut)));
    text.remove_prefix(next);
    indent = kLaterIndent;
  }
}

}  // namespace

std::vector<std::string> FindingRows(const std::vector<std::string>& findings, std::size_t width,
                                     std::size_t rows, const std::string& checkCommand) {
  std::vector<std::vector<std::string>> wrapped;
  std::size_t total = 0;
  for (const std::string& finding : findings) {
    wrapped.push_back(WrappedRows(ScreenCharacters(finding), width));
    total += wrapped.back().size();
  }
  std::vector<std::string> shown;
  std::size_t room = total <= rows ? rows : rows - 1;
  std::size_t whole = 0;
  for (; whole < wrapped.size() && shown.size() + wrapped[whole].size() <= room; ++whole) {
    shown.insert(shown.end(), wrapped[whole].begin(), wrapped[whole].end());
  }
  if (whole < wrapped.size()) {
    std::string more = "  ... and " + std::to_string(wrapped.size() - whole) + " more: " + checkCommand;
    shown.push_back(more.substr(0, width));
  }
  return shown;
}

}  // namespace review
