#include "filing/address_rules.h"

#include <algorithm>
#include <array>

#include "filing/plain_letters.h"
#include "filing/record_text.h"

namespace filing {

namespace {

constexpr std::array<std::string_view, 62> kStateCodes = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID", "IL", "IN", "IA",
    "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM",
    "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA",
    "WV", "WI", "WY", "AS", "GU", "MP", "PR", "VI", "FM", "MH", "PW", "AA", "AE", "AP"};

// A bit for each of the 26 x 26 pairs of capitals that is a code.
class StateCodeSet {
 public:
  constexpr StateCodeSet() {
    for (std::string_view code : kStateCodes) bits_[Index(code[0], code[1])] = true;
  }
  bool Holds(std::string_view code) const {
    if (code.size() != 2) return false;
    int first = Capital(code[0]), second = Capital(code[1]);
    return first >= 0 && second >= 0 && bits_[Index(static_cast<char>('A' + first), static_cast<char>('A' + second))];
  }

 private:
  static constexpr std::size_t Index(char first, char second) {
    return static_cast<std::size_t>(first - 'A') * 26 + static_cast<std::size_t>(second - 'A');
  }
  // The letter's place in the alphabet, either case; -1 for any other character.
  static constexpr int Capital(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a';
    return -1;
  }
  std::array<bool, 26 * 26> bits_{};
};

constexpr StateCodeSet kStateCodeSet;

bool IsDigits(std::string_view text, std::size_t count) {
  return text.size() == count && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsStateCode(std::string_view code) { return kStateCodeSet.Holds(code); }

void CheckStateAndZip(RecordFindings& findings, std::string_view box, std::string_view state, std::string_view zip,
                      std::string_view zipExt) {
  if (!state.empty() && !IsStateCode(state)) {
    findings.Error(std::string(box), "state " + std::string(state) + " is not a US postal abbreviation", "e.g. IL");
  }
  if (!zip.empty() && !IsDigits(zip, 5)) {
    findings.Error(std::string(box), "ZIP code " + std::string(zip) + " is not five digits");
  }
  if (!zipExt.empty() && !IsDigits(zipExt, 4)) {
    findings.Error(std::string(box), "ZIP extension " + std::string(zipExt) + " is not four digits");
  }
}

std::string CheckPlainLetters(RecordFindings& findings, std::string_view box, std::string_view what,
                              const std::string& text, const char* filings) {
  if (IsPlainAscii(text)) return text;
  PlainText plain = PlainLetters(text);
  std::string taken = std::string("not taken in ") + filings;
  if (!plain.refused.empty()) {
    findings.Error(std::string(box), std::string(what) + " \"" + text + "\" holds \"" + plain.refused + "\", " + taken,
                   "letters without accents, digits and punctuation");
  } else if (plain.folded) {
    findings.EFileWarning(std::string(box), std::string(what) + " \"" + text + "\" has accented letters, " + taken,
                     "filed as \"" + plain.text + "\"");
  }
  return plain.text;
}

void CheckFieldLength(RecordFindings& findings, std::string_view box, std::string_view what, std::string_view text,
                      std::size_t length, const char* filing) {
  if (text.size() <= length || CharacterCount(text) <= length) return;
  std::string cut;
  std::size_t characters = 0;
  for (char c : text) {
    bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (starts && characters++ == length) break;
    cut += c;
  }
  findings.EFileWarning(std::string(box),
                   std::string(what) + " \"" + std::string(text) + "\" is longer than the " + std::to_string(length) +
                       " characters of its " + filing + " field",
                   "cut to \"" + cut + "\"");
}

}  // namespace filing
