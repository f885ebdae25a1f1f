#pragma once
// The totals of a file set as a W-3 carries them and per 1099 form type,
// for comparison with the year's 941s: every whole record counts, with or
// without findings.

#include <string>

#include "filing/file_set.h"
#include "filing/forms_1099.h"
#include "filing/money.h"
#include "filing/w2_boxes.h"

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

// Adds the totals of another part of the same files, box by box.
void AddTotals(FilingTotals& totals, const FilingTotals& part);

// Adds one employee's W-2, or one contractor's 1099s, to running totals.
void AddToTotals(FilingTotals& totals, const W2Boxes& w2);
void AddToTotals(FilingTotals& totals, const Contractor1099s& forms);

// The totals as lines of text, one box a line, amounts aligned.
std::string TotalsText(const FilingTotals& totals);
// Each part of it: the W-3, the 1099-NEC and the 1099-MISC totals.
std::string W3TotalsText(const W3Totals& totals);
std::string NecTotalsText(const Nec1099Totals& totals);
std::string MiscTotalsText(const Misc1099Totals& totals);

}  // namespace filing
