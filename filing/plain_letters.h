#pragma once
// The texts of the electronic filings: the SSA's EFW2 file and the IRS's
// IRIS files take printable ASCII only. A letter with an accent is written
// as its plain letter (Ñ as N, æ as ae, ß as ss); any other character
// (box drawing, currency signs, Greek letters) has no plain form and stops
// the filing. The check and the writers fold through the same table.

#include <string>
#include <string_view>

namespace filing {

struct PlainText {
  std::string text;     // the text with each accented letter folded
  bool folded = false;  // some letter was folded
  // The characters (UTF-8) with no plain form, each once, in the order
  // they first appear; empty when the text can be filed.
  std::string refused;
};

// `utf8` as a filing takes it. A byte sequence that is not UTF-8 is refused.
PlainText PlainLetters(std::string_view utf8);

// True when every byte of `text` is printable ASCII, so that a filing
// takes it as it is.
bool IsPlainAscii(std::string_view text);

}  // namespace filing
