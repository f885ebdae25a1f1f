#include "pdf/box_table.h"
#include "pdf/forms_1099_layout.h"

namespace pdf {

FormLayout CorrectedLayout(FormLayout page) {
  // Above the form's right half, where the IRS prints it.
  const BoxRow mark[] = {{"corrected", {306, 22, 8, 8}, "", "", Entry::kCheck}};
  AddBoxes(mark, page);
  const TextRow caption[] = {{{317, 22, 120, 10}, "CORRECTED (if checked)", 8, Weight::kBold}};
  AddTexts(caption, page);
  return page;
}

}  // namespace pdf
