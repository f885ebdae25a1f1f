#include "commands/refusal_line.h"

#include <gtest/gtest.h>

namespace {

using commands::ErrorPlace;

TEST(RefusalLine, CountsTheErrorsAndNamesTheirRecords) {
  const struct {
    std::vector<ErrorPlace> errors;
    const char* line;
  } kCases[] = {
      {{{"ACME.MPE", 3}}, "yearend: 1 error (ACME.MPE record 3) stops the EFW2 file; nothing written"},
      {{{"ACME.MPR", 1}, {"ACME.MPR", 1}, {"ACME.MPE", 2}},
       "yearend: 3 errors (ACME.MPR record 1, ACME.MPE record 2) stop the EFW2 file; nothing written"},
      {{{"ACME.MPE", 1}, {"ACME.MPE", 2}, {"ACME.MPE", 4}, {"ACME.MPE", 9}, {"ACME.MPE", 9}, {"ACME.MPE", 12}},
       "yearend: 6 errors (ACME.MPE record 1, ACME.MPE record 2, ACME.MPE record 4 and 2 more) stop the EFW2 "
       "file; nothing written"},
      {{{"ACME.MPE", 0}}, "yearend: 1 error (ACME.MPE) stops the EFW2 file; nothing written"},
      {{{"", 0}}, "yearend: 1 error stops the EFW2 file; nothing written"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(commands::RefusalLine(c.errors, "the EFW2 file"), c.line);
    commands::ErrorTally tally;
    for (const ErrorPlace& place : c.errors) tally.Add(place);
    EXPECT_EQ(tally.RefusalLine("the EFW2 file"), c.line) << "counted as they come";
  }
}

}  // namespace
