#include "filing/plain_letters.h"

#include <gtest/gtest.h>

#include "filing/record_text.h"

namespace {

// Stored code page 437 bytes, as the records hold them, to the text a
// filing writes, or to the characters it refuses.
TEST(PlainLetters, FoldsAccentedLettersAndRefusesTheRest) {
  const struct {
    const char* stored;
    const char* plain;    // the text as filed
    const char* refused;  // UTF-8; empty when filed
  } kCases[] = {
      {"PE\xA5" "A", "PENA", ""},
      {"pe\xA4" "a", "pena", ""},
      {"\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F", "CUEAAAACEEEIIIAA", ""},  // capitals after a capital,
      {"\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A", "EAEAEOOOUUYOU", ""},
      {"\xA0\xA1\xA2\xA3 \x91\x94\x98", "aiou aeoy", ""},
      {"STRA\xE1" "E", "STRASSE", ""},
      {"Stra\xE1" "e", "Strasse", ""},
      {"\xE1" "ERG", "SSERG", ""},
      {"CA\xA4ON", "CANON", ""},  // a small letter among capitals
      {"\x82" "COLE", "ECOLE", ""},
      {"Jos\x82", "Jose", ""},
      {"JOS\x82 d\x82j\x85", "JOSE deja", ""},
      {"O'BRIEN-SMITH & CO. #2", "O'BRIEN-SMITH & CO. #2", ""},
      {"A\xCD" "B", "AB", "\xE2\x95\x90"},                   // double horizontal line
      {"\x9B\x9C\x9D\x9B", "", "\xC2\xA2\xC2\xA3\xC2\xA5"},  // cent, pound, yen: each once
      {"\xE0" "LPHA", "LPHA", "\xCE\xB1"},                   // Greek alpha
      {"PE\xA5" "A\xFA", "PENA", "\xC2\xB7"},                // folds, but a middle dot stops it
      {"\x01", "", "\xE2\x98\xBA"},                          // a control byte shows as a face
      {"\x7F", "", "\xE2\x8C\x82"},                          // house
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    filing::PlainText plain = filing::PlainLetters(filing::TextFromBytes(c.stored));
    EXPECT_EQ(plain.refused, c.refused);
    if (plain.refused.empty()) {
      EXPECT_EQ(plain.text, c.plain);
    }
  }
}

TEST(PlainLetters, RefusesBytesThatAreNotUtf8AndTellsAFoldFromNone) {
  EXPECT_EQ(filing::PlainLetters("A\xC3").refused, "\xEF\xBF\xBD");
  EXPECT_EQ(filing::PlainLetters("\xF8\x88\x80\x80\x80").refused, "\xEF\xBF\xBD");
  EXPECT_FALSE(filing::PlainLetters("PENA").folded);
  EXPECT_TRUE(filing::PlainLetters("PE\xC3\x91" "A").folded);
  EXPECT_EQ(filing::PlainLetters("\xC3\x97").refused, "\xC3\x97");  // the multiplication sign
}

// Eight bytes are looked at together: a byte outside printable ASCII is
// found at every place of every length, the edges of the range taken.
TEST(PlainLetters, PlainAsciiAtEveryPlace) {
  for (std::size_t length = 1; length <= 20; ++length) {
    std::string text(length, 'A');
    text[length / 2] = ' ';
    text[length - 1] = '~';
    EXPECT_TRUE(filing::IsPlainAscii(text)) << length;
    for (std::size_t at = 0; at < length; ++at) {
      for (char bad : {'\x00', '\x1F', '\x7F', '\x80', '\xC3', '\xFF'}) {
        std::string with = text;
        with[at] = bad;
        EXPECT_FALSE(filing::IsPlainAscii(with)) << length << " " << at << " " << int(bad);
      }
    }
  }
  EXPECT_TRUE(filing::IsPlainAscii(""));
}

}  // namespace
