#include "pdf/w2c_layout.h"

#include <string>
#include <vector>

#include "pdf/box_table.h"

namespace pdf {

namespace {

constexpr float kLeft = 250;    // the employer's and employee's column
constexpr float kRight = 576;
constexpr float kHalf = (kRight - kLeft) / 2;  // a box: its two columns
constexpr float kColumn = kHalf / 2;           // previously reported, or correct
constexpr float kHeader = 14;                  // the columns' titles
constexpr float kRow = 26;
constexpr int kRows = 9;
constexpr float kGridBottom = kHeader + kRows * kRow;
constexpr float kBand = kGridBottom + 8;  // the state and local band
constexpr float kBandRow = 24;
constexpr float kFooter = kBand + 10 + 2 * kBandRow + 4;

// Box pairs of the grid, row by row: the left box and the right one.
struct GridRow {
  const char* left_id;
  const char* left_number;
  const char* left_caption;
  const char* right_id;
  const char* right_number;
  const char* right_caption;
};

const GridRow kGrid[kRows] = {
    {"1", "1", "Wages, tips, other compensation", "2", "2", "Federal income tax withheld"},
    {"3", "3", "Social security wages", "4", "4", "Social security tax withheld"},
    {"5", "5", "Medicare wages and tips", "6", "6", "Medicare tax withheld"},
    {"7", "7", "Social security tips", "8", "8", "Allocated tips"},
    {"", "9", "", "10", "10", "Dependent care benefits"},
    {"11", "11", "Nonqualified plans", "12a", "12a", "See instructions for box 12"},
    {"13", "13", "", "12b", "12b", ""},
    {"14", "14", "Other (see instructions)", "12c", "12c", ""},
    {"", "", "", "12d", "12d", ""},
};

struct Side {
  const char* prefix;
  float x;
};

constexpr Side kSides[] = {{"prev.", 0}, {"corr.", kColumn}};

std::string Id(const char* prefix, const std::string& id) { return prefix + id; }

void AddGridBox(FormLayout& form, float x, float y, const char* id, const char* number, const char* caption) {
  std::string box_id = id;
  bool shaded = *number != '\0' && box_id.empty();
  form.boxes.push_back({{x, y, kHalf, kRow}, number, caption, shaded, 0});
  if (box_id.empty()) return;
  for (const Side& side : kSides) {
    // The two columns of the box, divided by a dotted rule.
    if (box_id == "13") {
      const char* marks[] = {"13.statutory", "13.retirement", "13.sick_pay"};
      for (int mark = 0; mark < 3; ++mark) {
        float left = x + side.x + 6 + mark * 25;
        form.slots.push_back({Id(side.prefix, marks[mark]), {left, y + 15, 7, 7}, Align::kCenter, 7});
        form.boxes.push_back({{left, y + 15, 7, 7}, "", "", false, 0});
      }
      continue;
    }
    if (box_id.starts_with("12")) {
      form.slots.push_back({Id(side.prefix, box_id + ".code"), {x + side.x + 3, y + kRow - 11, 14, 10},
                            Align::kCenter, 8});
    }
    form.slots.push_back({Id(side.prefix, box_id), {x + side.x + 3, y + kRow - 11, kColumn - 6, 10}, Align::kRight, 8});
  }
  form.rules.push_back({x + kColumn, y + 9, x + kColumn, y + kRow, Dash::kDotted});
}

void AddGrid(FormLayout& form) {
  const TextRow titles[] = {
      {{kLeft + 2, 3, kColumn - 4, 9}, "Previously reported", 5.5F, Weight::kBold, Align::kCenter},
      {{kLeft + kColumn + 2, 3, kColumn - 4, 9}, "Correct information", 5.5F, Weight::kBold, Align::kCenter},
      {{kLeft + kHalf + 2, 3, kColumn - 4, 9}, "Previously reported", 5.5F, Weight::kBold, Align::kCenter},
      {{kLeft + kHalf + kColumn + 2, 3, kColumn - 4, 9}, "Correct information", 5.5F, Weight::kBold, Align::kCenter},
  };
  AddTexts(titles, form);
  for (int row = 0; row < kRows; ++row) {
    float y = kHeader + row * kRow;
    AddGridBox(form, kLeft, y, kGrid[row].left_id, kGrid[row].left_number, kGrid[row].left_caption);
    AddGridBox(form, kLeft + kHalf, y, kGrid[row].right_id, kGrid[row].right_number, kGrid[row].right_caption);
  }
  const TextRow marks[] = {
      {{kLeft + 2, kHeader + 6 * kRow + 8, kColumn, 7}, "Stat.  Ret.  3rd-pty", 4.5F},
      {{kLeft + kColumn + 2, kHeader + 6 * kRow + 8, kColumn, 7}, "Stat.  Ret.  3rd-pty", 4.5F},
  };
  AddTexts(marks, form);
}

void AddLeftColumn(FormLayout& form, int tax_year) {
  const BoxRow boxes[] = {
      {"a", {0, 0, kLeft, 66}, "a", "Employer's name, address, and ZIP code", Entry::kText},
      {"b", {0, 66, kLeft / 2, 24}, "b", "Employer's Federal EIN", Entry::kText},
      {"c", {kLeft / 2, 66, kLeft / 2, 24}, "c", "Tax year/Form corrected", Entry::kText},
      {"d", {0, 90, kLeft / 2, 24}, "d", "Employee's correct SSN", Entry::kText},
      {"", {kLeft / 2, 90, kLeft / 2, 24}, "e", "Corrected SSN and/or name (Check this box and complete boxes f "
                                                 "and/or g if incorrect on form previously filed.)",
       Entry::kNone, 0, kLeft / 2 - 16},
      {"e", {kLeft - 12, 104, 7, 7}, "", "", Entry::kCheck},
      {"", {0, 114, kLeft, 22}, "", "Complete boxes f and/or g only if incorrect on form previously filed",
       Entry::kNone},
      {"f", {0, 136, kLeft, 24}, "f", "Employee's previously reported SSN", Entry::kText},
      {"g", {0, 160, kLeft, 24}, "g", "Employee's previously reported name", Entry::kText},
      {"", {0, 184, kLeft, 26}, "h", "Employee's first name and initial", Entry::kNone},
      {"i", {0, 210, kLeft, kGridBottom - 210}, "i", "Employee's address and ZIP code", Entry::kText},
  };
  AddBoxes(boxes, form);
  const TextRow texts[] = {
      {{120, 185.5F, 100, 7}, "Last name", kCaptionSize},
      {{222, 185.5F, 26, 7}, "Suff.", kCaptionSize},
  };
  AddTexts(texts, form);
  form.slots.push_back({"h.first", {3, 184 + 12, 114, 11}, Align::kLeft, kValueSize});
  form.slots.push_back({"h.last", {120, 184 + 12, 100, 11}, Align::kLeft, kValueSize});
  (void)tax_year;
}

void AddBand(FormLayout& form) {
  struct BandBox {
    const char* id;
    float width;
    const char* number;
    const char* caption;
    bool amount;
  };
  const BandBox boxes[] = {{"15.state", 44, "15", "State", false},
                           {"15.id", 100, "", "Employer's state ID number", false},
                           {"16", 90, "16", "State wages, tips, etc.", true},
                           {"17", 76, "17", "State income tax", true},
                           {"18", 90, "18", "Local wages, tips, etc.", true},
                           {"19", 76, "19", "Local income tax", true},
                           {"20", 100, "20", "Locality name", false}};
  const TextRow titles[] = {
      {{0, kBand, 326, 9}, "State Correction Information", 6, Weight::kBold},
      {{346, kBand, 230, 9}, "Locality Correction Information", 6, Weight::kBold},
  };
  AddTexts(titles, form);
  float x = 0;
  for (const BandBox& box : boxes) {
    for (int row = 0; row < 2; ++row) {
      float y = kBand + 10 + row * kBandRow;
      const char* prefix = row == 0 ? "prev." : "corr.";
      std::string caption = std::string(row == 0 ? "Previously reported: " : "Correct: ") + box.caption;
      form.boxes.push_back({{x, y, box.width, kBandRow}, row == 0 ? box.number : "", caption, false, 0});
      form.slots.push_back({Id(prefix, box.id), {x + 3, y + kBandRow - 11, box.width - 6, 10},
                            box.amount ? Align::kRight : Align::kLeft, 8});
    }
    x += box.width;
  }
}

struct Legend {
  const char* line;
  const char* notice;
};

Legend LegendOf(W2cCopy copy) {
  switch (copy) {
    case W2cCopy::kB:
      return {"Copy B\u2014To Be Filed With Employee's FEDERAL Tax Return",
              "This information is being furnished to the Internal Revenue Service."};
    case W2cCopy::kC:
      return {"Copy C\u2014For EMPLOYEE'S RECORDS (See Notice to Employee on back of Copy B.)",
              "This information is being furnished to the Internal Revenue Service. If you are required to file a "
              "tax return, a negligence penalty or other sanction may be imposed on you if this income is taxable "
              "and you fail to report it."};
    case W2cCopy::k2:
      break;
  }
  return {"Copy 2\u2014To Be Filed With Employee's State, City, or Local Income Tax Return", ""};
}

}  // namespace

FormLayout W2cPageLayout(int tax_year, W2cCopy copy) {
  FormLayout form;
  AddLeftColumn(form, tax_year);
  AddGrid(form);
  AddBand(form);
  Legend legend = LegendOf(copy);
  const TextRow footer[] = {
      {{0, kFooter + 3, 30, 14}, "Form", 7},
      {{18, kFooter + 1, 50, 14}, "W-2c", 13, Weight::kBold},
      {{60, kFooter + 4, 200, 14}, "Corrected Wage and Tax Statement", 9, Weight::kBold},
      {{330, kFooter + 4, kRight - 330, 8}, "Department of the Treasury\u2014Internal Revenue Service", 6,
       Weight::kRegular, Align::kRight},
      {{0, kFooter + 17, 400, 8}, legend.line, 6.5F, Weight::kBold},
      {{0, kFooter + 27, kRight, 16}, legend.notice, kCaptionSize},
  };
  AddTexts(footer, form);
  FormLayout page;
  PlaceForm(form, 18, 36, page);
  return page;
}

}  // namespace pdf
