#include "pdf/recipient_half.h"

#include "pdf/box_table.h"

namespace pdf {

void AddRecipientHalf(const RecipientRows& rows, FormLayout& form) {
  constexpr float kHalf = kRecipientHalfWidth;
  constexpr float kTinWidth = kHalf / 2;
  constexpr float kAccountWidth = kHalf - 60;
  auto row = [&rows](int index) { return rows.tops[index]; };
  auto height = [&rows](int index) { return rows.tops[index + 1] - rows.tops[index]; };
  const BoxRow boxes[] = {
      {"payer", {0, row(0), kHalf, height(0)}, "",
       "PAYER'S name, street address, city or town, state or province, country, ZIP or foreign postal code, "
       "and telephone no.",
       Entry::kText, 15},
      {"payer_tin", {0, row(1), kTinWidth, height(1)}, "", "PAYER'S TIN", Entry::kText, 10},
      {"recipient_tin", {kTinWidth, row(1), kTinWidth, height(1)}, "", "RECIPIENT'S TIN", Entry::kText, 10},
      {"recipient_name", {0, row(2), kHalf, height(2)}, "", "RECIPIENT'S name", Entry::kText, 10},
      {"recipient_street", {0, row(3), kHalf, height(3)}, "", "Street address (including apt. no.)", Entry::kText, 10},
      {"recipient_city", {0, row(4), kHalf, height(4)}, "",
       "City or town, state or province, country, and ZIP or foreign postal code", Entry::kText, 10},
      {"account", {0, row(5), kAccountWidth, height(5)}, "", "Account number (see instructions)", Entry::kText, 10},
      {"", {kAccountWidth, row(5), kHalf - kAccountWidth, height(5)}, "", "2nd TIN not.", Entry::kNone},
      // The 2nd TIN notice is the IRS's to give, never set here: an empty box.
      {"", {kAccountWidth + 26, row(5) + 10, 7, 7}, "", "", Entry::kNone},
  };
  AddBoxes(boxes, form);
}

void Add1099Footer(const char* form_name, float top, FormLayout& form) {
  constexpr float kRight = 576;
  const TextRow rows[] = {
      {{0, top, 120, 10}, form_name, 8, Weight::kBold},
      {{300, top + 1, kRight - 300, 8}, "Department of the Treasury - Internal Revenue Service", 6.5F,
       Weight::kRegular, Align::kRight},
  };
  AddTexts(rows, form);
}

void AddCopyBLegend(const Rect& frame, FormLayout& form) {
  const TextRow rows[] = {
      {{frame.x, frame.y, frame.width, 12}, "Copy B", 11, Weight::kBold},
      {{frame.x, frame.y + 12, frame.width, 9}, "For Recipient", 7.5F, Weight::kBold},
      {{frame.x, frame.y + 24, frame.width, frame.height - 24},
       "This is important tax information and is being furnished to the IRS. If you are required to file a "
       "return, a negligence penalty or other sanction may be imposed on you if this income is taxable and the "
       "IRS determines that it has not been reported.",
       kCaptionSize},
  };
  AddTexts(rows, form);
}

}  // namespace pdf
