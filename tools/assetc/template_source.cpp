#include "template_source.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <string_view>
#include <vector>

namespace assetc {

namespace {

struct Field {
  int line = 0;
  long page = 0, number = 0, column = 0, row = 0, width = 0;
  char alignment = 'L', kind = 'S', format = 'A';
};

bool IsBlankOrComment(const std::string& line) {
  std::size_t first = line.find_first_not_of(" \t");
  return first == std::string::npos || line[first] == '#';
}

// The words of a line up to a word that starts a comment.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string word;
  while (in >> word && word.front() != '#') words.push_back(word);
  return words;
}

long Number(const SourceFile& source, int line, const std::string& word, const char* what) {
  std::size_t used = 0;
  long value = 0;
  try {
    value = std::stol(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != word.size()) source.Fail(line, std::string(what) + " '" + word + "' is not a whole number");
  if (value < INT16_MIN || value > INT16_MAX) source.Fail(line, std::string(what) + " " + word + " does not fit 16 bits");
  return value;
}

char Letter(const SourceFile& source, int line, const std::string& word, const char* what) {
  if (word.size() != 1) source.Fail(line, std::string(what) + " '" + word + "' must be one character");
  return word[0];
}

Field ParseField(const SourceFile& source, int line, const std::vector<std::string>& words) {
  if (words.size() != 8) {
    source.Fail(line, "a field line has 8 words (page number column row width align kind format), not " +
                          std::to_string(words.size()));
  }
  Field field;
  field.line = line;
  field.page = Number(source, line, words[0], "page");
  field.number = Number(source, line, words[1], "field number");
  field.column = Number(source, line, words[2], "column");
  field.row = Number(source, line, words[3], "row");
  field.width = Number(source, line, words[4], "width");
  field.alignment = Letter(source, line, words[5], "alignment");
  field.kind = Letter(source, line, words[6], "kind");
  field.format = Letter(source, line, words[7], "format");
  return field;
}

void CheckKind(const SourceFile& source, const Field& field) {
  if (std::string_view("SRBWIL").find(field.kind) == std::string_view::npos) {
    source.Fail(field.line, std::string("kind '") + field.kind + "' is none of S, R, B, W, I, L");
  }
  if (field.kind == 'R' && (field.format < '0' || field.format > '9')) {
    source.Fail(field.line, "an amount field's format is its number of decimals, 0 to 9");
  }
  if (field.kind == 'S' && std::string_view("AULNI").find(field.format) == std::string_view::npos) {
    source.Fail(field.line, std::string("text class '") + field.format + "' is none of A, U, L, N, I");
  }
}

void CheckPlace(const SourceFile& source, const Field& field, const ScreenImage& form, const std::string& formName) {
  if (field.width < 1) source.Fail(field.line, "width " + std::to_string(field.width) + " is less than 1");
  if (field.column < 1 || field.row < 1 || field.row > kScreenRows || field.column + field.width - 1 > kScreenColumns) {
    source.Fail(field.line, "the field lies off the screen (columns " + std::to_string(field.column) + " to " +
                                std::to_string(field.column + field.width - 1) + ", row " + std::to_string(field.row) +
                                ")");
  }
  for (long column = field.column; column < field.column + field.width; ++column) {
    if (form.CharAt(static_cast<int>(column), static_cast<int>(field.row)) != ' ') {
      source.Fail(field.line, "the field covers text of " + formName + " at column " + std::to_string(column) +
                                  ", row " + std::to_string(field.row));
    }
  }
}

void CheckNoOverlap(const SourceFile& source, const std::vector<Field>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      const Field& a = fields[i];
      const Field& b = fields[j];
      bool overlap = a.page == b.page && a.row == b.row && a.column < b.column + b.width && b.column < a.column + a.width;
      if (overlap) source.Fail(a.line, "the field overlaps the field of line " + std::to_string(b.line));
    }
  }
}

// Each page's fields must be numbered 1..N, each number once.
void CheckNumbering(const SourceFile& source, const std::vector<Field>& fields) {
  std::map<long, std::map<long, int>> linesByNumber;  // page -> number -> line
  for (const Field& field : fields) {
    auto& numbers = linesByNumber[field.page];
    auto [at, fresh] = numbers.emplace(field.number, field.line);
    if (!fresh) {
      source.Fail(field.line, "page " + std::to_string(field.page) + " has field " + std::to_string(field.number) +
                                  " twice (also line " + std::to_string(at->second) + ")");
    }
  }
  for (const auto& [page, numbers] : linesByNumber) {
    long expected = 1;
    for (const auto& [number, line] : numbers) {
      if (number != expected) {
        source.Fail(line, "page " + std::to_string(page) + " numbers its fields 1 to " +
                              std::to_string(numbers.size()) + " but this field is number " + std::to_string(number));
      }
      ++expected;
    }
  }
}

void PutWord(std::string& bytes, long value) {
  auto word = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  bytes.push_back(static_cast<char>(word & 0xFF));
  bytes.push_back(static_cast<char>(word >> 8));
}

std::string FieldRecord(const Field& field) {
  std::string bytes;
  PutWord(bytes, field.page);
  PutWord(bytes, field.number);
  PutWord(bytes, field.column);
  PutWord(bytes, field.row);
  PutWord(bytes, field.width);
  bytes.push_back(field.alignment);
  bytes.push_back(field.kind);
  bytes.push_back(field.format);
  return bytes;
}

}  // namespace

std::string BuildTemplateFile(const SourceFile& source, const FormLoader& loadForm) {
  std::string formName;
  ScreenImage form;
  std::vector<Field> fields;
  for (int line = 1; line <= static_cast<int>(source.lines.size()); ++line) {
    const std::string& text = source.lines[static_cast<std::size_t>(line - 1)];
    if (IsBlankOrComment(text)) continue;
    std::vector<std::string> words = Words(text);
    if (words[0] == "form") {
      if (words.size() != 2) source.Fail(line, "expected 'form <screen name>'");
      if (!formName.empty()) source.Fail(line, "a second 'form' line");
      formName = words[1];
      try {
        form = loadForm(formName);
      } catch (const SourceError& bad) {
        source.Fail(line, std::string("form ") + formName + ": " + bad.what());
      }
      continue;
    }
    if (formName.empty()) source.Fail(line, "the 'form' line must come before the fields");
    Field field = ParseField(source, line, words);
    CheckKind(source, field);
    CheckPlace(source, field, form, formName);
    fields.push_back(field);
  }
  if (formName.empty()) source.Fail(0, "no 'form' line");
  CheckNoOverlap(source, fields);
  CheckNumbering(source, fields);

  std::string bytes;
  for (const Field& field : fields) bytes += FieldRecord(field);
  return bytes;
}

}  // namespace assetc
