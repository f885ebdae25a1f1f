#include "pdf/w2_layout.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "pdf/box_table.h"

namespace pdf {

namespace {

// Columns: the employer's and employee's side, then two amount columns.
constexpr float kLeft = 260;
constexpr float kMid = 418;
constexpr float kRight = 576;
constexpr float kAmountWidth = kMid - kLeft;
// Tops of the grid's rows; row 8 (box 13) is taller for its check boxes.
constexpr std::array<float, 11> kRow{0, 20, 37, 54, 71, 88, 105, 122, 144, 161, 178};
constexpr float kBand = 178;        // the state and local band
constexpr float kBandHeight = 28;
constexpr float kFooter = kBand + kBandHeight;

constexpr Rect Cell(float x, int row, float width, int rows = 1) {
  return {x, kRow[row], width, kRow[row + rows] - kRow[row]};
}

// Where the values of a box with a code or a label at its left start:
// under the caption's line, in a type small enough to fit the row below
// it, so that neither touches the caption.
constexpr float kUnderCaption = 7.5F;
constexpr float kUnderCaptionSize = 8;

const BoxRow kBoxes[] = {
    {"a", Cell(0, 0, 150), "a", "Employee's social security number", Entry::kText},
    {"", Cell(150, 0, kLeft - 150), "", "", Entry::kNone},
    {"b", Cell(0, 1, kLeft), "b", "Employer identification number (EIN)", Entry::kText},
    {"c", Cell(0, 2, kLeft, 3), "c", "Employer's name, address, and ZIP code", Entry::kText},
    {"", Cell(0, 5, kLeft), "d", "Control number", Entry::kNone},
    {"", Cell(0, 6, kLeft, 2), "e", "Employee's first name and initial", Entry::kNone},
    {"f", Cell(0, 8, kLeft, 2), "f", "Employee's address and ZIP code", Entry::kText},
    {"1", Cell(kLeft, 1, kAmountWidth), "1", "Wages, tips, other compensation"},
    {"2", Cell(kMid, 1, kAmountWidth), "2", "Federal income tax withheld"},
    {"3", Cell(kLeft, 2, kAmountWidth), "3", "Social security wages"},
    {"4", Cell(kMid, 2, kAmountWidth), "4", "Social security tax withheld"},
    {"5", Cell(kLeft, 3, kAmountWidth), "5", "Medicare wages and tips"},
    {"6", Cell(kMid, 3, kAmountWidth), "6", "Medicare tax withheld"},
    {"7", Cell(kLeft, 4, kAmountWidth), "7", "Social security tips"},
    {"8", Cell(kMid, 4, kAmountWidth), "8", "Allocated tips"},
    {"", Cell(kLeft, 5, kAmountWidth), "9", "", Entry::kShaded},
    {"10", Cell(kMid, 5, kAmountWidth), "10", "Dependent care benefits"},
    {"11", Cell(kLeft, 6, kAmountWidth), "11", "Nonqualified plans"},
    {"12a", Cell(kMid, 6, kAmountWidth), "12a", "See instructions for box 12", Entry::kAmount, kUnderCaption},
    {"", Cell(kLeft, 7, kAmountWidth), "13", "", Entry::kNone},
    {"12b", Cell(kMid, 7, kAmountWidth), "12b", "", Entry::kAmount, kUnderCaption},
    {"12c", Cell(kMid, 8, kAmountWidth), "12c", "", Entry::kAmount, kUnderCaption},
    {"12d", Cell(kMid, 9, kAmountWidth), "12d", "", Entry::kAmount, kUnderCaption},
    {"15.state", {0, kBand, 34, kBandHeight}, "15", "State", Entry::kText},
    {"15.id", {34, kBand, 116, kBandHeight}, "", "Employer's state ID number", Entry::kText},
    {"16", {150, kBand, 100, kBandHeight}, "16", "State wages, tips, etc.", Entry::kAmount, 7.5F},
    {"17", {250, kBand, 80, kBandHeight}, "17", "State income tax", Entry::kAmount, 7.5F},
    {"18", {330, kBand, 100, kBandHeight}, "18", "Local wages, tips, etc.", Entry::kAmount, 7.5F},
    {"19", {430, kBand, 80, kBandHeight}, "19", "Local income tax", Entry::kAmount, 7.5F},
    {"20", {510, kBand, kRight - 510, kBandHeight}, "20", "Locality name", Entry::kText},
};

// Box 14 up to 2025: one tall "Other"; from 2026 "14a Other" and "14b".
const BoxRow kBox14Until2025[] = {
    {"14", Cell(kLeft, 8, kAmountWidth, 2), "14", "Other"},
};
const BoxRow kBox14From2026[] = {
    {"14a", Cell(kLeft, 8, kAmountWidth), "14a", "Other", Entry::kAmount, kUnderCaption},
    {"14b", Cell(kLeft, 9, kAmountWidth), "14b", "Treasury tipped occupation code", Entry::kText},
};

// Box 12's code sub-boxes, and box 13's three check boxes with labels.
constexpr float kCodeWidth = 16;
constexpr float kCodeHeight = 9;
constexpr float kCodeSize = 7;
constexpr float kCheckX[] = {kLeft + 16, kLeft + 66, kLeft + 116};
constexpr float kCheckTop = kRow[7] + 13.5F;

// A code sub-box stands at the left of its box 12 entry, under the
// caption, on the amount's line.
constexpr Rect CodeBox(int row) { return {kMid + 3, kRow[row] + kUnderCaption, kCodeWidth, kCodeHeight}; }

const BoxRow kSubBoxes[] = {
    {"12a.code", CodeBox(6), "", "", Entry::kCenter, 1},
    {"12b.code", CodeBox(7), "", "", Entry::kCenter, 1},
    {"12c.code", CodeBox(8), "", "", Entry::kCenter, 1},
    {"12d.code", CodeBox(9), "", "", Entry::kCenter, 1},
    {"13.statutory", {kCheckX[0], kCheckTop, 7, 7}, "", "", Entry::kCheck},
    {"13.retirement", {kCheckX[1], kCheckTop, 7, 7}, "", "", Entry::kCheck},
    {"13.sick_pay", {kCheckX[2], kCheckTop, 7, 7}, "", "", Entry::kCheck},
};

const TextRow kTexts[] = {
    {{150, 6, kLeft - 150, 10}, "OMB No. 1545-0029", 6.5F, Weight::kRegular, Align::kCenter},
    {{130, kRow[6] + 1.5F, 100, 7}, "Last name", kCaptionSize},
    {{234, kRow[6] + 1.5F, 24, 7}, "Suff.", kCaptionSize},
    {{kCheckX[0] - 12, kRow[7] + 1.5F, 46, 12}, "Statutory\nemployee", 5, Weight::kRegular, Align::kCenter},
    {{kCheckX[1] - 12, kRow[7] + 1.5F, 46, 12}, "Retirement\nplan", 5, Weight::kRegular, Align::kCenter},
    {{kCheckX[2] - 12, kRow[7] + 1.5F, 46, 12}, "Third-party\nsick pay", 5, Weight::kRegular, Align::kCenter},
    {{0, kFooter + 3, 30, 14}, "Form", 7, Weight::kRegular},
    {{18, kFooter + 1, 50, 14}, "W-2", 13, Weight::kBold},
    {{52, kFooter + 4, 150, 14}, "Wage and Tax Statement", 9, Weight::kBold},
};

// The legend of each copy: its line under the title, and the notice at
// the top right above boxes 1 and 2.
struct CopyLegend {
  std::string_view line;
  std::string_view notice;
};

CopyLegend LegendOf(W2Copy copy) {
  switch (copy) {
    case W2Copy::kB:
      return {"Copy B\u2014To Be Filed With Employee's FEDERAL Tax Return.",
              "This information is being furnished to the Internal Revenue Service."};
    case W2Copy::kC:
      return {"Copy C\u2014For EMPLOYEE'S RECORDS (See Notice to Employee on the back of Copy B.)",
              "This information is being furnished to the Internal Revenue Service. If you are required to file a "
              "tax return, a negligence penalty or other sanction may be imposed on you if this income is taxable "
              "and you fail to report it."};
    case W2Copy::k2:
      break;
  }
  return {"Copy 2\u2014To Be Filed With Employee's State, City, or Local Income Tax Return.", ""};
}

void AddYearAndLegend(int tax_year, W2Copy copy, FormLayout& form) {
  CopyLegend legend = LegendOf(copy);
  const TextRow rows[] = {
      {{230, kFooter, 80, 16}, "", 15, Weight::kBold, Align::kCenter},
      {{0, kFooter + 14, 400, 8}, legend.line, 6.5F, Weight::kBold},
      {{330, kFooter + 14, kRight - 330, 8}, "Department of the Treasury\u2014Internal Revenue Service", 6,
       Weight::kRegular, Align::kRight},
      {{kLeft + 3, 2, kRight - kLeft - 6, 18}, legend.notice, kCaptionSize},
  };
  AddTexts(rows, form);
  form.texts[form.texts.size() - 4].text = std::to_string(tax_year);
}

// The codes of box 12 in a type that fits their sub-boxes, and the values
// beside them and beside box 14's label in the type that fits under the
// caption.
void SizeValuesUnderCaptions(FormLayout& form) {
  constexpr std::string_view kUnder[] = {"12a", "12b", "12c", "12d", "14a"};
  for (ValueSlot& slot : form.slots) {
    if (slot.id.ends_with(".code")) {
      slot.size = kCodeSize;
    } else if (std::find(std::begin(kUnder), std::end(kUnder), slot.id) != std::end(kUnder)) {
      slot.size = kUnderCaptionSize;
      slot.frame.height = kUnderCaptionSize * 1.15F;
    }
  }
}

// Box 14's label ("BENEFITS") stands on the amount's line, at its left.
void AddOtherLabelSlot(std::string_view amount_id, FormLayout& form) {
  for (const ValueSlot& slot : form.slots) {
    if (slot.id != amount_id) continue;
    ValueSlot label = slot;
    label.id = std::string(amount_id) + ".label";
    label.align = Align::kLeft;
    form.slots.push_back(label);
    return;
  }
}

}  // namespace

const char* W2OtherBoxId(int tax_year) { return tax_year >= 2026 ? "14a" : "14"; }

FormLayout W2CopyLayout(int tax_year, W2Copy copy) {
  FormLayout form;
  AddBoxes(kBoxes, form);
  if (tax_year >= 2026) {
    AddBoxes(kBox14From2026, form);
  } else {
    AddBoxes(kBox14Until2025, form);
  }
  AddBoxes(kSubBoxes, form);
  SizeValuesUnderCaptions(form);
  AddTexts(kTexts, form);
  AddYearAndLegend(tax_year, copy, form);
  AddOtherLabelSlot(W2OtherBoxId(tax_year), form);
  // The employee's name: first name and initial, then the last name under
  // its own caption.
  form.slots.push_back({"e.first", {3, kRow[6] + 9, 124, 11}, Align::kLeft, kValueSize});
  form.slots.push_back({"e.last", {130, kRow[6] + 9, 100, 11}, Align::kLeft, kValueSize});
  form.rules.push_back({0, kBand + 17, kRight, kBand + 17, Dash::kDotted});
  return form;
}

FormLayout W2PageLayout(int tax_year) {
  constexpr float kMargin = 18;
  constexpr float kSlotHeight = kLetterHeight / 3;
  FormLayout page;
  const W2Copy copies[] = {W2Copy::kB, W2Copy::kC, W2Copy::k2};
  for (int index = 0; index < 3; ++index) {
    PlaceForm(W2CopyLayout(tax_year, copies[index]), kMargin, kMargin + index * kSlotHeight, page);
  }
  for (int cut = 1; cut < 3; ++cut) {
    page.rules.push_back({0, cut * kSlotHeight, kLetterWidth, cut * kSlotHeight, Dash::kDashed});
  }
  return page;
}

}  // namespace pdf
