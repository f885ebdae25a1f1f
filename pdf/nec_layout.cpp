#include <string>

#include "pdf/box_table.h"
#include "pdf/forms_1099_layout.h"
#include "pdf/recipient_half.h"

namespace pdf {

namespace {

// Rows of the form: the payer and title block, then the TINs, name, street
// and city rows beside boxes 1 to 4, then the account and state row.
constexpr float kRow[] = {0, 70, 98, 126, 154, 182, 210};
constexpr float kHalf = kRecipientHalfWidth;
constexpr float kBoxes = 440;  // the boxes' right edge; the legend beyond
constexpr float kRight = 576;
constexpr float kBoxWidth = kBoxes - kHalf;
constexpr float kStateWidth = (kRight - kHalf) / 3;
constexpr float kFooter = kRow[6] + 4;

constexpr Rect Cell(float x, int row, float width) { return {x, kRow[row], width, kRow[row + 1] - kRow[row]}; }

const BoxRow kBoxRows[] = {
    {"", Cell(kHalf, 0, kBoxWidth), "", "", Entry::kNone},
    {"1", Cell(kHalf, 1, kBoxWidth), "1", "Nonemployee compensation"},
    {"", Cell(kHalf, 2, kBoxWidth), "2",
     "Payer made direct sales totaling $5,000 or more of consumer products to recipient for resale", Entry::kNone,
     0, kBoxWidth - 16},
    {"2", {kBoxes - 13, kRow[2] + 11, 7, 7}, "", "", Entry::kCheck},
    {"3", Cell(kHalf, 3, kBoxWidth), "3", "Excess golden parachute payments"},
    {"4", Cell(kHalf, 4, kBoxWidth), "4", "Federal income tax withheld"},
    {"5", Cell(kHalf, 5, kStateWidth), "5", "State tax withheld", Entry::kAmount, 7.5F},
    {"6", Cell(kHalf + kStateWidth, 5, kStateWidth), "6", "State/Payer's state no.", Entry::kText},
    {"7", Cell(kHalf + 2 * kStateWidth, 5, kStateWidth), "7", "State income", Entry::kAmount, 7.5F},
};

const TextRow kTextRows[] = {
    {{kHalf + 3, 4, kBoxWidth - 6, 8}, "OMB No. 1545-0116", 6},
    {{kHalf + 3, 17, kBoxWidth - 6, 12}, "Form 1099-NEC", 11, Weight::kBold},
    {{kHalf + 3, 40, kBoxWidth - 6, 8}, "For calendar year", 7},
    {{kBoxes + 6, 18, kRight - kBoxes - 6, 30}, "Nonemployee\nCompensation", 11, Weight::kBold},
};

}  // namespace

FormLayout NecPageLayout(int tax_year) {
  FormLayout form;
  AddRecipientHalf({{kRow[0], kRow[1], kRow[2], kRow[3], kRow[4], kRow[5], kRow[6]}}, form);
  AddBoxes(kBoxRows, form);
  AddTexts(kTextRows, form);
  Add1099Footer("Form 1099-NEC", kFooter, form);
  form.texts.push_back({{kHalf + 3, 50, kBoxWidth - 6, 16}, std::to_string(tax_year), 13, Weight::kBold});
  // The footer names the tax year after the form, apart from its title.
  form.texts.push_back({{72, kFooter + 0.5F, 60, 10}, "(" + std::to_string(tax_year) + ")", 7.5F});
  AddCopyBLegend({kBoxes + 6, kRow[1] + 4, kRight - kBoxes - 8, kRow[5] - kRow[1] - 6}, form);
  form.rules.push_back({kHalf, kRow[5] + 17.5F, kRight, kRow[5] + 17.5F, Dash::kDotted});
  FormLayout page;
  PlaceForm(form, 18, 36, page);
  return page;
}

}  // namespace pdf
