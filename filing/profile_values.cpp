#include "filing/profile_values.h"

#include <algorithm>

#include "filing/record_text.h"

namespace filing {

namespace {

constexpr std::size_t kBsoUserIdLength = 8;
constexpr std::size_t kContactNameLength = 27;
constexpr std::size_t kPhoneDigits = 10;
constexpr std::size_t kEmailLength = 40;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

std::string Quoted(std::string_view value) { return "\"" + std::string(value) + "\""; }

// The check digit the Luhn algorithm appends to `digits`.
int LuhnCheckDigit(std::string_view digits) {
  int sum = 0;
  bool doubled = true;  // the digit next to the check digit is doubled
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    int digit = *it - '0';
    if (doubled) digit = digit * 2 > 9 ? digit * 2 - 9 : digit * 2;
    sum += digit;
    doubled = !doubled;
  }
  return (10 - sum % 10) % 10;
}

bool DomainShaped(std::string_view domain) {
  if (domain.empty() || domain.front() == '.' || domain.back() == '.') return false;
  if (domain.find('.') == std::string_view::npos || domain.find("..") != std::string_view::npos) return false;
  return std::all_of(domain.begin(), domain.end(),
                     [](char c) { return IsLetter(c) || IsDigit(c) || c == '-' || c == '.'; });
}

bool LocalPartShaped(std::string_view local) {
  if (local.empty() || local.front() == '.' || local.back() == '.') return false;
  if (local.find("..") != std::string_view::npos) return false;
  return std::all_of(local.begin(), local.end(), [](char c) {
    return IsLetter(c) || IsDigit(c) || std::string_view("!#$%&'*+-/=?^_`{|}~.").find(c) != std::string_view::npos;
  });
}

}  // namespace

std::string CodeChoicesText(std::span<const CodeChoice> choices) {
  std::string text;
  for (const CodeChoice& choice : choices) {
    text += (text.empty() ? "" : ", ") + std::string(1, choice.code) + " (" + std::string(choice.meaning) + ")";
  }
  return text;
}

std::string CodeProblem(std::string_view value, std::span<const CodeChoice> choices) {
  // The filings write codes in capitals, as every text.
  bool known = value.size() == 1 && std::any_of(choices.begin(), choices.end(), [&](const CodeChoice& choice) {
                 return UpperAscii(value) == std::string(1, choice.code);
               });
  return known ? std::string() : Quoted(value) + " is not one of " + CodeChoicesText(choices);
}

std::string BsoUserIdProblem(std::string_view value) {
  bool shaped = value.size() == kBsoUserIdLength &&
                std::all_of(value.begin(), value.end(), [](char c) { return IsLetter(c) || IsDigit(c); });
  return shaped ? std::string()
                : Quoted(value) + " is not a BSO user ID: 8 letters and digits, as Business Services Online gave it";
}

std::string ContactNameProblem(std::string_view value) {
  if (CharacterCount(value) <= kContactNameLength) return {};
  return Quoted(value) + " is longer than the " + std::to_string(kContactNameLength) + " characters the SSA takes";
}

std::string PhoneProblem(std::string_view value) {
  if (value.size() == kPhoneDigits && AllDigits(value)) return {};
  return Quoted(value) + " is not a telephone number of 10 digits: area code and number, digits only, as \"2175550100\"";
}

std::string EmailProblem(std::string_view value) {
  std::size_t at = value.find('@');
  bool shaped = at != std::string_view::npos && value.find('@', at + 1) == std::string_view::npos &&
                LocalPartShaped(value.substr(0, at)) && DomainShaped(value.substr(at + 1));
  if (!shaped) return Quoted(value) + " is not an e-mail address, as \"payroll@example.com\"";
  if (value.size() > kEmailLength) {
    return Quoted(value) + " is longer than the " + std::to_string(kEmailLength) + " characters the SSA takes";
  }
  return {};
}

std::string SignaturePinProblem(std::string_view value) {
  bool shaped = value.size() == 10 && value[0] == 'S' && value[1] == '-' && AllDigits(value.substr(2, 6)) &&
                value[8] == '-' && IsDigit(value[9]);
  if (!shaped) return Quoted(value) + " is not a signature PIN of the form S-NNNNNN-D, as the SSA gave it";
  if (value[9] - '0' != LuhnCheckDigit(value.substr(2, 6))) {
    return Quoted(value) + " is not a signature PIN: its last digit does not check, a digit is mistyped";
  }
  return {};
}

}  // namespace filing
