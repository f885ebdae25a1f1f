#pragma once
// The totals of a file set as a W-3 carries them and per 1099 form type,
// for comparison with the year's 941s: every whole record counts, with or
// without findings.

#include <string>

#include "filing/file_set.h"
#include "filing/money.h"

namespace filing {

struct W3Totals {
  int forms = 0;
  Cents box1 = 0, box2 = 0, box3 = 0, box4 = 0, box5 = 0, box6 = 0, box7 = 0;
  Cents box10 = 0, box11 = 0, box12C = 0, box12D = 0;
};

struct Nec1099Totals {
  int forms = 0;
  Cents box1 = 0, box4 = 0, box5 = 0;
  int box2DirectSales = 0;  // forms with the mark
};

struct Misc1099Totals {
  int forms = 0;
  Cents box1 = 0, box2 = 0, box3 = 0, box4 = 0, box5 = 0, box6 = 0, box8 = 0, box9 = 0, box16 = 0;
  int box7DirectSales = 0;  // forms with the mark
};

struct FilingTotals {
  W3Totals w3;
  Nec1099Totals nec;
  Misc1099Totals misc;
};

FilingTotals TotalsOf(const FileSet& fileSet);

// The totals as lines of text, one box a line, amounts aligned.
std::string TotalsText(const FilingTotals& totals);

}  // namespace filing
