#include "rollover/profile_copy.h"

#include <toml++/toml.h>

#include <vector>

namespace rollover {

namespace {

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(at, next - at));  // with its line end
    at = next;
  }
  return lines;
}

std::string_view Trimmed(std::string_view line) {
  std::size_t first = line.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsTableHeader(std::string_view line) { return Trimmed(line).substr(0, 1) == "["; }

// A comment or an empty line.
bool IsBlankOrComment(std::string_view line) {
  std::string_view trimmed = Trimmed(line);
  return trimmed.empty() || trimmed.front() == '#';
}

// "[form941]", with blanks inside the brackets or a comment after it.
bool IsForm941Header(std::string_view line) {
  std::string_view trimmed = Trimmed(line);
  if (trimmed.substr(0, 1) != "[" || trimmed.substr(0, 2) == "[[") return false;
  std::size_t close = trimmed.find(']');
  return close != std::string_view::npos && Trimmed(trimmed.substr(1, close - 1)) == "form941";
}

// The line `tax_year = YYYY` with the new year, its comment kept.
std::optional<std::string> WithYear(std::string_view line, int year) {
  std::string_view trimmed = Trimmed(line);
  if (trimmed.substr(0, 8) != "tax_year") return std::nullopt;
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || Trimmed(line.substr(0, equals)) != "tax_year") return std::nullopt;
  std::size_t value = line.find_first_not_of(" \t", equals + 1);
  std::size_t valueEnd = line.find_first_of(" \t#\r\n", value);
  if (valueEnd == std::string_view::npos) valueEnd = line.size();
  return std::string(line.substr(0, value)) + std::to_string(year) + std::string(line.substr(valueEnd));
}

std::string Edited(std::string_view text, int year) {
  std::vector<std::string_view> lines = LinesOf(text);
  std::string copy;
  bool atRoot = true;
  bool yearWritten = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsForm941Header(lines[i])) {
      // Up to its last key line; the comments after it belong to what follows.
      std::size_t last = i;
      for (std::size_t j = i + 1; j < lines.size() && !IsTableHeader(lines[j]); ++j) {
        if (!IsBlankOrComment(lines[j])) last = j;
      }
      i = last;
      atRoot = false;
      continue;
    }
    if (IsTableHeader(lines[i])) atRoot = false;
    std::optional<std::string> withYear = atRoot ? WithYear(lines[i], year) : std::nullopt;
    copy += withYear ? *withYear : std::string(lines[i]);
    yearWritten = yearWritten || withYear.has_value();
  }
  if (!yearWritten) copy = "tax_year = " + std::to_string(year) + "\n" + copy;
  return copy;
}

}  // namespace

std::optional<int> ProfileTaxYear(std::string_view text) {
  try {
    std::optional<std::int64_t> year = toml::parse(text)["tax_year"].value_exact<std::int64_t>();
    if (year && *year > 0 && *year < 10000) return static_cast<int>(*year);
  } catch (const toml::parse_error&) {
  }
  return std::nullopt;
}

ProfileCopy NextYearProfile(std::string_view text, const std::string& fileName, int year) {
  try {
    (void)toml::parse(text, fileName);
  } catch (const toml::parse_error& error) {
    return {{}, fileName + " line " + std::to_string(error.source().begin.line) + ": " +
                    std::string(error.description())};
  }
  ProfileCopy copy{Edited(text, year), {}};
  bool sound = false;
  try {
    toml::table check = toml::parse(copy.text, fileName);
    sound = check["tax_year"].value_exact<std::int64_t>() == year && !check.contains("form941");
  } catch (const toml::parse_error&) {
  }
  if (!sound) {
    copy.problem = fileName + ": cannot be copied with tax_year = " + std::to_string(year) +
                   " and without [form941]; write those two changes by hand into a copy";
    copy.text.clear();
  }
  return copy;
}

}  // namespace rollover
