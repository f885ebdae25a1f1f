#pragma once
// The forms the SSA and the IRS take for the values of a filing profile:
// the BSO user ID, names, telephone numbers, e-mail addresses, the
// employer's signature PIN, and the one-letter codes with what each means.
// Each check says what is wrong with a value, in a bookkeeper's words, or
// nothing when the value is acceptable.

#include <span>
#include <string>
#include <string_view>

namespace filing {

struct CodeChoice {
  char code;
  std::string_view meaning;
};

// Who prepared the EFW2 file.
inline constexpr CodeChoice kPreparerCodes[] = {
    {'L', "the employer itself"}, {'A', "an accounting firm"}, {'S', "a service bureau"},
    {'P', "a parent company"},    {'O', "someone else"},
};

// The kind of employer, as the W-3 asks it.
inline constexpr CodeChoice kKindOfEmployerCodes[] = {
    {'N', "none of the kinds below (most private businesses)"},
    {'F', "the federal government"},
    {'S', "a state or local government"},
    {'T', "a tax-exempt organization (501(c)), not a government"},
    {'Y', "a state or local government that is also tax-exempt (501(c))"},
};

// The kind of payer, by the employment tax return the wages are reported on.
inline constexpr CodeChoice kEmploymentCodes[] = {
    {'R', "regular: Form 941, quarterly"},
    {'F', "regular: Form 944, annual"},
    {'A', "agricultural employees: Form 943"},
    {'H', "household employees: Schedule H"},
    {'M', "military"},
    {'Q', "government employees subject to Medicare tax only"},
    {'X', "railroad: Form CT-1"},
};

// "A (an accounting firm), L (the employer itself), ..." for messages.
std::string CodeChoicesText(std::span<const CodeChoice> choices);

// One of the codes, in either case.
std::string CodeProblem(std::string_view value, std::span<const CodeChoice> choices);
// The user ID of Business Services Online: 8 letters and digits.
std::string BsoUserIdProblem(std::string_view value);
// A contact's name, at most 27 characters.
std::string ContactNameProblem(std::string_view value);
// A United States telephone number: area code and number, 10 digits.
std::string PhoneProblem(std::string_view value);
// name@domain.example, at most 40 characters, no blanks.
std::string EmailProblem(std::string_view value);
// S-NNNNNN-D, D the Luhn check digit of the six digits.
std::string SignaturePinProblem(std::string_view value);

}  // namespace filing
