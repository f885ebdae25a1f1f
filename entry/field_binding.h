#pragma once
// What an entry field stands for in its record: a text of a fixed capacity
// (a box mark is a text of capacity 1) or an amount. The form engine is
// handed the field's current value and gives back what the operator
// entered; the binding reads the one and stores the other.

#include <cstddef>
#include <string>

#include "data/counted_string.h"
#include "data/real6.h"

namespace entry {

class FieldBinding {
 public:
  template <std::size_t N>
  static FieldBinding Text(data::CountedString<N>& text) {
    FieldBinding binding;
    binding.text_ = &text;
    binding.readText_ = [](const void* field) { return static_cast<const data::CountedString<N>*>(field)->Str(); };
    binding.storeText_ = [](void* field, const std::string& value) {
      static_cast<data::CountedString<N>*>(field)->Assign(value);
    };
    return binding;
  }
  static FieldBinding Amount(data::Real6& amount);

  bool IsAmount() const { return amount_ != nullptr; }
  // The value as the form engine shows it: a text field's text with amount
  // 0, or an amount field's amount with an empty text.
  std::string TextValue() const;
  data::Real6 AmountValue() const;
  // Stores an entered value: the text cut to the field's capacity, or the
  // amount.
  void Store(const std::string& text, data::Real6 amount) const;

 private:
  FieldBinding() = default;
  void* text_ = nullptr;
  std::string (*readText_)(const void*) = nullptr;
  void (*storeText_)(void*, const std::string&) = nullptr;
  data::Real6* amount_ = nullptr;
};

}  // namespace entry
