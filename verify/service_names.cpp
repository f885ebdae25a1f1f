#include "verify/service_names.h"

#include <array>
#include <vector>

#include "filing/plain_letters.h"
#include "filing/record_text.h"

namespace verify {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string PlainCapitals(std::string_view utf8) { return filing::UpperAscii(filing::PlainLetters(utf8).text); }

// The words of `text`, parted by blanks, commas and periods; a hyphen or
// an apostrophe joins the parts of one word and is left out.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (IsLetter(c)) {
      word += c;
    } else if (c == ' ' || c == ',' || c == '.') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

constexpr std::array<std::string_view, 5> kSuffixes = {"JR", "SR", "II", "III", "IV"};

bool IsSuffix(std::string_view word) {
  for (std::string_view suffix : kSuffixes) {
    if (word == suffix) return true;
  }
  return false;
}

}  // namespace

std::string SsnvsLetters(std::string_view utf8) {
  std::string letters;
  for (char c : PlainCapitals(utf8)) {
    if (IsLetter(c)) letters += c;
  }
  return letters;
}

std::string SsnvsLastName(std::string_view utf8) {
  std::string letters = SsnvsLetters(utf8);
  std::vector<std::string> words = Words(PlainCapitals(utf8));
  // The suffix's letters are the last ones of the name.
  if (words.size() > 1 && IsSuffix(words.back())) letters.resize(letters.size() - words.back().size());
  return letters;
}

std::string TinMatchName(std::string_view utf8) {
  std::string name;
  for (char c : PlainCapitals(utf8)) {
    bool kept = IsLetter(c) || IsDigit(c) || c == '-' || c == '&';
    if (kept) {
      name += c;
    } else if (c == ' ' && !name.empty() && name.back() != ' ') {
      name += ' ';
    }
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

}  // namespace verify
