#pragma once
// Adding one box's value to a form's values: an amount that is not zero,
// a text that is not empty, an X for a set mark; nothing otherwise, so the
// box stays empty on the copy.

#include <string>
#include <string_view>
#include <utility>

#include "filing/money.h"
#include "pdf/form_values.h"

namespace pdf {

inline void AddAmount(FormValues& values, std::string_view id, filing::Cents amount) {
  if (amount != 0) values.push_back({id, filing::CentsText(amount)});
}

inline void AddText(FormValues& values, std::string_view id, std::string text) {
  if (!text.empty()) values.push_back({id, std::move(text)});
}

inline void AddMark(FormValues& values, std::string_view id, bool set) {
  if (set) values.push_back({id, "X"});
}

}  // namespace pdf
