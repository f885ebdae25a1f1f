#pragma once
// The 1099s filed (the contractors of the last iris entry) against the
// contractors now, paired by TIN and then by record number for a
// corrected TIN, and the corrections the IRS's rule asks for: a wrong
// amount, check box, name or address in one step (the form marked
// CORRECTED with the correct values); a wrong TIN or a form filed as the
// wrong type in two steps (the filed form CORRECTED with every amount zero,
// then a new original). A contractor filed but gone now is corrected to
// zero in one step; a contractor never filed, or a form a filed contractor
// newly gets, is a new original.

#include <string>
#include <vector>

#include "data/records.h"
#include "filing/file_set.h"
#include "filing/forms_1099.h"

namespace filed {

enum class Form1099 { kNec, kMisc };

std::string_view FormName(Form1099 form);  // "1099-NEC"

// One changed box of one form, as the worksheet shows it: the recipient as
// filed.
struct CorrectionLine {
  Form1099 form = Form1099::kNec;
  std::string tin, name;
  std::string box;  // "1", "2", "name", "address", "TIN", "form type"
  std::string filed, correct;
  bool two_steps = false;
};

// A form to send marked CORRECTED: the values it shows (every amount zero
// for the first of two steps or a contractor gone).
struct CorrectedForm {
  Form1099 form = Form1099::kNec;
  filing::Contractor1099s values;
  // The boxes corrected to zero, which the copy shows as 0.00.
  std::vector<std::string> zero_boxes;
};

// A new original: a contractor's form filed as if for the first time.
struct NewOriginal {
  Form1099 form = Form1099::kNec;
  data::ContractorRecord contractor{};
  int record = 0;  // in the file now
};

struct Corrections1099 {
  std::vector<CorrectionLine> lines;
  std::vector<CorrectedForm> corrected;
  std::vector<NewOriginal> originals;

  bool Empty() const { return lines.empty() && originals.empty(); }
};

// Compares the contractors of `filed` (the iris entry's copies) with those
// of `now`; both sets hold their employer records.
Corrections1099 CompareContractors(const filing::FileSet& filed, const filing::FileSet& now);

// The worksheet: a header `Form,Recipient TIN,Recipient name,Box,Filed,
// Correct,Correction`, one line a changed box, CRLF line ends.
std::string WorksheetCsv(const Corrections1099& corrections);

}  // namespace filed
