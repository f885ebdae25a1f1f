#include "verify/service_names.h"

#include "filing/person_name.h"
#include "filing/plain_letters.h"
#include "filing/record_text.h"

namespace verify {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string PlainCapitals(std::string_view utf8) { return filing::UpperAscii(filing::PlainLetters(utf8).text); }

}  // namespace

std::string SsnvsLetters(std::string_view utf8) {
  std::string letters;
  for (char c : PlainCapitals(utf8)) {
    if (IsLetter(c)) letters += c;
  }
  return letters;
}

std::string SsnvsLastName(std::string_view utf8) {
  filing::PersonName split = filing::SplitPersonName(PlainCapitals(utf8));
  if (split.suffix.empty()) return SsnvsLetters(utf8);
  return SsnvsLetters(split.first + split.last);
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
