#include "filing/person_name.h"

#include <array>

#include "filing/record_text.h"

namespace filing {

namespace {

constexpr std::array<std::string_view, 5> kSuffixes = {"JR", "SR", "II", "III", "IV"};

bool IsSeparator(char c) { return c == ' ' || c == ','; }
bool IsBlank(char c) { return c == ' '; }
bool IsPunctuation(char c) { return c == ' ' || c == ',' || c == '.'; }

std::string_view TrimmedEnd(std::string_view text, bool (*drop)(char)) {
  while (!text.empty() && drop(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view TrimmedStart(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

// The suffix that `word` spells, or empty.
std::string SuffixOf(std::string_view word) {
  if (word.size() < 2 || word.size() > 3) return {};
  std::string upper = UpperAscii(word);
  for (std::string_view suffix : kSuffixes) {
    if (upper == suffix) return upper;
  }
  return {};
}

}  // namespace

PersonName SplitPersonName(std::string_view name) {
  PersonName parts;
  std::string_view rest = TrimmedEnd(TrimmedStart(name), IsBlank);
  std::string_view words = TrimmedEnd(rest, IsPunctuation);
  std::size_t wordStart = words.find_last_of(" ,");
  if (wordStart != std::string_view::npos) {
    std::string suffix = SuffixOf(words.substr(wordStart + 1));
    std::string_view before = TrimmedEnd(words.substr(0, wordStart), IsSeparator);
    if (!suffix.empty() && !before.empty()) {
      parts.suffix = suffix;
      rest = before;
    }
  }
  std::size_t lastBlank = rest.rfind(' ');
  if (lastBlank == std::string_view::npos) {
    parts.last = std::string(rest);
  } else {
    parts.first = std::string(TrimmedEnd(rest.substr(0, lastBlank), IsBlank));
    parts.last = std::string(rest.substr(lastBlank + 1));
  }
  return parts;
}

}  // namespace filing
