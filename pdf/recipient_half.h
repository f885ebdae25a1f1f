#pragma once
// What Forms 1099-NEC and 1099-MISC share: the left half (the payer, both
// identification numbers, the recipient's name and address, the account
// number; each form gives the tops of its rows), the Copy B legend and the
// footer line.

#include "pdf/form_layout.h"

namespace pdf {

// Tops of the payer, TIN, name, street, city and account rows, then the
// bottom of the last one, in points from the form's top.
struct RecipientRows {
  float tops[7];
};

inline constexpr float kRecipientHalfWidth = 288;

void AddRecipientHalf(const RecipientRows& rows, FormLayout& form);

// The footer line of both 1099s at `top`: the form's name at the left,
// the Department of the Treasury at the right.
void Add1099Footer(const char* form_name, float top, FormLayout& form);

// The Copy B legend of both 1099s, wrapped into `frame` (form points).
void AddCopyBLegend(const Rect& frame, FormLayout& form);

}  // namespace pdf
