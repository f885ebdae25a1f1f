#pragma once
// A line of the SSA's SSNVS answer for tests: 120 characters with the
// fields where the Returned File Format puts them.

#include <string>

namespace testing_support {

// `ssn` as the answer shows it ("XXXXX6789" when masked), the names as
// echoed, the user control data and the verification code (' ' verified).
std::string SsnvsAnswerLine(const std::string& ssn, const std::string& last, const std::string& first,
                            const std::string& control, char code);

}  // namespace testing_support
