#pragma once
// An individual's name typed in one field, "IVAN PETROV JR.", split into
// the parts the IRS files apart: first name, last name and suffix.

#include <string>
#include <string_view>

namespace filing {

struct PersonName {
  std::string first, last;
  std::string suffix;  // "JR", "SR", "II", "III", "IV" or empty
};

// A last word JR, SR, II, III or IV (in any case, a period or a comma
// beside it or not) is the suffix, in capitals, when a name stands before
// it. Of the rest, without the commas and blanks at its end, the first
// name is all before the last blank and the last name the word after it;
// a rest without a blank is a last name alone. Blanks around the parts
// are dropped; every other character is kept as it is.
PersonName SplitPersonName(std::string_view name);

}  // namespace filing
