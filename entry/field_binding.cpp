#include "entry/field_binding.h"

namespace entry {

FieldBinding FieldBinding::Amount(data::Real6& amount) {
  FieldBinding binding;
  binding.amount_ = &amount;
  return binding;
}

std::string FieldBinding::TextValue() const { return IsAmount() ? std::string() : readText_(text_); }

data::Real6 FieldBinding::AmountValue() const { return IsAmount() ? *amount_ : data::Real6(); }

void FieldBinding::Store(const std::string& text, data::Real6 amount) const {
  if (IsAmount()) {
    *amount_ = amount;
  } else {
    storeText_(text_, text);
  }
}

}  // namespace entry
