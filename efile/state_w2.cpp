#include "efile/state_w2.h"

#include <algorithm>

namespace efile {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// Alabama: an account under 700000 written as 10 digits, one from 700000
// on as R and 9 digits.
std::optional<std::string> AlabamaAccount(const std::string& compact) {
  bool lettered = !compact.empty() && compact[0] == 'R';
  std::string digits = lettered ? compact.substr(1) : compact;
  if (!AllDigits(digits)) return std::nullopt;
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  if (digits.size() > 9) return std::nullopt;
  long number = std::stol(digits);
  if (!lettered && number < 700000) return std::string(10 - digits.size(), '0') + digits;
  return "R" + std::string(9 - digits.size(), '0') + digits;
}

}  // namespace

const StateW2* FindStateW2(std::string_view postal) {
  for (const StateW2& state : StateW2Table()) {
    if (state.postal == postal) return &state;
  }
  return nullptr;
}

const StateW2* FindStateW2(int code) {
  for (const StateW2& state : StateW2Table()) {
    if (state.code == code) return &state;
  }
  return nullptr;
}

std::optional<std::string> AccountInStateForm(const StateAccount& account, std::string_view stored) {
  std::string upper;
  for (char c : stored) upper += Upper(c);
  std::string compact;
  for (char c : upper) {
    if (c != '-' && c != ' ') compact += c;
  }
  if (compact.empty()) return std::nullopt;
  auto sound = [&](bool fits) { return fits ? std::optional<std::string>(compact) : std::nullopt; };
  switch (account.form) {
    case AccountForm::kAsStored: {
      bool plain = std::all_of(upper.begin(), upper.end(), [](char c) { return IsDigit(c) || IsLetter(c) || c == '-'; });
      return plain ? std::optional<std::string>(upper) : std::nullopt;
    }
    case AccountForm::kDigits:
      return sound(AllDigits(compact) &&
                   (account.digits == 0 ? compact.size() <= 20 : compact.size() == static_cast<std::size_t>(account.digits)));
    case AccountForm::kDigitsThenLetters: {
      auto digits = static_cast<std::size_t>(account.digits);
      bool letters = compact.size() == digits + static_cast<std::size_t>(account.letters) &&
                     std::all_of(compact.begin() + static_cast<long>(digits), compact.end(), IsLetter);
      return sound(letters && AllDigits(compact.substr(0, digits)));
    }
    case AccountForm::kAlabama:
      return AlabamaAccount(compact);
  }
  return std::nullopt;
}

}  // namespace efile
