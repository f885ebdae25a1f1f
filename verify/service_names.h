#pragma once
// Names in the forms the two services take them, from a record's text
// (UTF-8, as filing/record_text.h gives it): accented letters written as
// their plain letters, small letters as capitals.

#include <string>
#include <string_view>

namespace verify {

// SSNVS: letters only; hyphens, apostrophes, blanks, periods and every
// other character left out ("O'NEIL-SMITH" is ONEILSMITH).
std::string SsnvsLetters(std::string_view utf8);

// The same for a last name, whose last word is left out when it is a
// suffix (JR, SR, II, III, IV) after another word: SSNVS takes no suffix.
std::string SsnvsLastName(std::string_view utf8);

// TIN Matching: letters, digits, blanks, hyphens and ampersands; every
// other character left out, runs of blanks written as one.
std::string TinMatchName(std::string_view utf8);

}  // namespace verify
