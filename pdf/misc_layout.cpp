#include <string>

#include "pdf/box_table.h"
#include "pdf/forms_1099_layout.h"
#include "pdf/recipient_half.h"

namespace pdf {

namespace {

// Ten rows of two amount columns right of the recipient half, and a
// legend column beyond them.
constexpr float kRowHeight = 26;
constexpr float kHalf = kRecipientHalfWidth;
constexpr float kColumn2 = 392;
constexpr float kLegend = 496;
constexpr float kRight = 576;
constexpr float kWidth = kColumn2 - kHalf;
constexpr float kStateWidth = (kRight - kHalf) / 3;
constexpr float kFooter = 10 * kRowHeight + 4;

constexpr Rect Cell(float x, int row, float width, int rows = 1) {
  return {x, row * kRowHeight, width, rows * kRowHeight};
}
constexpr float CheckTop(int row) { return row * kRowHeight + 14; }

const BoxRow kBoxRows[] = {
    {"1", Cell(kHalf, 0, kWidth), "1", "Rents"},
    {"", Cell(kColumn2, 0, kWidth, 2), "", "", Entry::kNone},
    {"2", Cell(kHalf, 1, kWidth), "2", "Royalties"},
    {"3", Cell(kHalf, 2, kWidth), "3", "Other income"},
    {"4", Cell(kColumn2, 2, kWidth), "4", "Federal income tax withheld"},
    {"5", Cell(kHalf, 3, kWidth), "5", "Fishing boat proceeds"},
    {"6", Cell(kColumn2, 3, kWidth), "6", "Medical and health care payments"},
    {"", Cell(kHalf, 4, kWidth), "7",
     "Payer made direct sales totaling $5,000 or more of consumer products to recipient for resale", Entry::kNone,
     0, kWidth - 12},
    {"7", {kColumn2 - 11, CheckTop(4), 7, 7}, "", "", Entry::kCheck},
    {"8", Cell(kColumn2, 4, kWidth), "8", "Substitute payments in lieu of dividends or interest"},
    {"9", Cell(kHalf, 5, kWidth), "9", "Crop insurance proceeds"},
    {"10", Cell(kColumn2, 5, kWidth), "10", "Gross proceeds paid to an attorney"},
    {"11", Cell(kHalf, 6, kWidth), "11", "Fish purchased for resale"},
    {"12", Cell(kColumn2, 6, kWidth), "12", "Section 409A deferrals"},
    {"", Cell(kHalf, 7, kWidth), "13", "FATCA filing requirement", Entry::kNone, 0, kWidth - 12},
    {"13", {kColumn2 - 11, CheckTop(7), 7, 7}, "", "", Entry::kCheck},
    {"14", Cell(kColumn2, 7, kWidth), "14", "Excess golden parachute payments"},
    {"15", Cell(kHalf, 8, kRight - kHalf), "15", "Nonqualified deferred compensation"},
    {"16", Cell(kHalf, 9, kStateWidth), "16", "State tax withheld", Entry::kAmount, 7.5F},
    {"17", Cell(kHalf + kStateWidth, 9, kStateWidth), "17", "State/Payer's state no.", Entry::kText},
    {"18", Cell(kHalf + 2 * kStateWidth, 9, kStateWidth), "18", "State income", Entry::kAmount, 7.5F},
};

const TextRow kTextRows[] = {
    {{kColumn2 + 3, 4, kWidth - 6, 8}, "OMB No. 1545-0115", 6},
    {{kColumn2 + 3, 16, kWidth - 6, 12}, "Form 1099-MISC", 10, Weight::kBold},
    {{kColumn2 + 3, 32, kWidth - 6, 8}, "For calendar year", 7},
    {{kLegend + 5, 10, kRight - kLegend - 6, 30}, "Miscellaneous\nInformation", 9, Weight::kBold},
};

}  // namespace

FormLayout MiscPageLayout(int tax_year) {
  FormLayout form;
  AddRecipientHalf({{0, 84, 112, 140, 168, 196, 10 * kRowHeight}}, form);
  AddBoxes(kBoxRows, form);
  AddTexts(kTextRows, form);
  Add1099Footer("Form 1099-MISC", kFooter, form);
  form.texts.push_back({{kColumn2 + 3, 41, kWidth - 6, 12}, std::to_string(tax_year), 11, Weight::kBold});
  AddCopyBLegend({kLegend + 5, 2 * kRowHeight + 2, kRight - kLegend - 7, 6 * kRowHeight - 4}, form);
  form.rules.push_back({kHalf, 9 * kRowHeight + 17.5F, kRight, 9 * kRowHeight + 17.5F, Dash::kDotted});
  FormLayout page;
  PlaceForm(form, 18, 36, page);
  return page;
}

}  // namespace pdf
