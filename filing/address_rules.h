#pragma once
// The address and text rules every record shares: state codes, ZIP codes,
// and texts longer than the EFW2 or IRIS field they go to. The texts of a
// message are made only when a rule finds something.

#include <cstddef>
#include <string>
#include <string_view>

#include "filing/finding.h"

namespace filing {

// A US postal abbreviation: a state, DC, a territory or a military post.
bool IsStateCode(std::string_view code);

// The lengths of the electronic filing fields the record texts go to.
inline constexpr std::size_t kEfw2AddressLength = 22;
inline constexpr std::size_t kIrisPersonalNameLength = 20;

// Errors for a state that is not a postal code, a ZIP code that is not
// five digits and an extension that is not four (each only when given).
void CheckStateAndZip(RecordFindings& findings, std::string_view box, std::string_view state, std::string_view zip,
                      std::string_view zipExt);

// `text` as the electronic filings named by `filings` ("EFW2", "EFW2 or
// IRIS") write it: a warning when accented letters are written plain, an
// error naming each character that no filing takes. Returns the text as
// filed, for the length rule.
std::string CheckPlainLetters(RecordFindings& findings, std::string_view box, std::string_view what,
                              const std::string& text, const char* filings);

// A warning when `text` is longer than `length` characters: it will be cut.
void CheckFieldLength(RecordFindings& findings, std::string_view box, std::string_view what, std::string_view text,
                      std::size_t length, const char* filing);

}  // namespace filing
