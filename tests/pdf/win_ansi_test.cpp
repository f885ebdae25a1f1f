#include "pdf/win_ansi.h"

#include <gtest/gtest.h>

namespace {

TEST(WinAnsi, EachCharacterToItsByteAndTheMissingOnesAsQuestionMarks) {
  const struct {
    const char* utf8;
    std::string bytes;
  } kCases[] = {
      {"Copy B\u2014To", "Copy B\x97To"},  // em dash
      {"JOS\u00c9 PE\u00d1A", "JOS\xc9 PE\xd1" "A"},
      {"\u20ac \u2019", "\x80 \x92"},
      {"\u2554\u2550", "??"},  // box drawing: not in the encoding
      {"A\xff" "B", "A?B"},   // a malformed byte
  };
  for (const auto& c : kCases) EXPECT_EQ(pdf::ToWinAnsi(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
