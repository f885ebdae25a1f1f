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

bool IsDigits(std::string_view text, std::size_t count) {
  return text.size() == count && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsStateCode(std::string_view code) {
  std::string upper = UpperAscii(code);
  return std::find(kStateCodes.begin(), kStateCodes.end(), upper) != kStateCodes.end();
}

void CheckStateAndZip(RecordFindings& findings, const std::string& box, const std::string& state,
                      const std::string& zip, const std::string& zipExt) {
  if (!state.empty() && !IsStateCode(state)) {
    findings.Error(box, "state " + state + " is not a US postal abbreviation", "e.g. IL");
  }
  if (!zip.empty() && !IsDigits(zip, 5)) findings.Error(box, "ZIP code " + zip + " is not five digits");
  if (!zipExt.empty() && !IsDigits(zipExt, 4)) findings.Error(box, "ZIP extension " + zipExt + " is not four digits");
}

std::string CheckPlainLetters(RecordFindings& findings, const std::string& box, const std::string& what,
                              const std::string& text, const char* filings) {
  if (IsPlainAscii(text)) return text;
  PlainText plain = PlainLetters(text);
  std::string taken = std::string("not taken in ") + filings;
  if (!plain.refused.empty()) {
    findings.Error(box, what + " \"" + text + "\" holds \"" + plain.refused + "\", " + taken,
                   "letters without accents, digits and punctuation");
  } else if (plain.folded) {
    findings.EFileWarning(box, what + " \"" + text + "\" has accented letters, " + taken,
                     "filed as \"" + plain.text + "\"");
  }
  return plain.text;
}

void CheckFieldLength(RecordFindings& findings, const std::string& box, const std::string& what,
                      const std::string& text, std::size_t length, const char* filing) {
  if (CharacterCount(text) <= length) return;
  std::string cut;
  std::size_t characters = 0;
  for (char c : text) {
    bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (starts && characters++ == length) break;
    cut += c;
  }
  findings.EFileWarning(box,
                   what + " \"" + text + "\" is longer than the " + std::to_string(length) + " characters of its " +
                       filing + " field",
                   "cut to \"" + cut + "\"");
}

}  // namespace filing
