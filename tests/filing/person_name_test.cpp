#include "filing/person_name.h"

#include <gtest/gtest.h>

namespace {

TEST(PersonName, SuffixFirstAndLastName) {
  const struct {
    const char* name;
    const char* first;
    const char* last;
    const char* suffix;
  } kCases[] = {
      {"Ivan Petrov Jr.", "Ivan", "Petrov", "JR"},
      {"IVAN PETROV, JR.", "IVAN", "PETROV", "JR"},
      {"IVAN PETROV,JR", "IVAN", "PETROV", "JR"},
      {"IVAN PETROV SR", "IVAN", "PETROV", "SR"},
      {"JOHN Q ADAMS iii", "JOHN Q", "ADAMS", "III"},
      {"HENRY FORD II ", "HENRY", "FORD", "II"},
      {" PAUL  TOMAS IV.,", "PAUL", "TOMAS", "IV"},
      // Words that only look like a suffix, or stand alone.
      {"MARY ANN  JONES ", "MARY ANN", "JONES", ""},
      {"ALAN JRR", "ALAN", "JRR", ""},
      {"ANA IVES", "ANA", "IVES", ""},
      {"CHER", "", "CHER", ""},
      {"JR", "", "JR", ""},
      {"CHER JR.", "", "CHER", "JR"},
      {"JOS\xC3\x89 N\xC3\x9A\xC3\x91" "EZ", "JOS\xC3\x89", "N\xC3\x9A\xC3\x91" "EZ", ""},
      {"", "", "", ""},
  };
  for (const auto& c : kCases) {
    filing::PersonName parts = filing::SplitPersonName(c.name);
    EXPECT_EQ(parts.first + "|" + parts.last + "|" + parts.suffix,
              std::string(c.first) + "|" + c.last + "|" + c.suffix)
        << c.name;
  }
}

}  // namespace
