#include "print/form_texts.h"

#include <cstdio>

#include "data/amount_text.h"

namespace print {

void FormatAmount(const data::Real6& amount, std::string& text) {
  if (amount.IsPositive()) text = data::AmountText(amount, kAmountDecimals, kAmountWidth);
}

std::string TotalText(const data::Real6& total, int width) {
  return data::AmountText(total, kAmountDecimals, width);
}

std::string FormNumberText(std::int32_t number) {
  char text[16];
  std::snprintf(text, sizeof text, "%10ld", static_cast<long>(number));
  return text;
}

}  // namespace print
