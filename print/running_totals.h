#pragma once
// The totals of an all-forms run while it goes: each slot a double that is
// always a value a Real6 holds, rounded after each addition as the Real6
// sum rounds, so a sum needs no conversion to and from the bytes. The
// totals table gets them before each summary page.

#include <array>
#include <cstddef>

#include "data/real6.h"
#include "data/totals_table.h"

namespace print {

template <std::size_t Slots>
class RunningTotals {
 public:
  // Adds amount i into slot i + 1.
  void Add(const std::array<double, Slots>& amounts) {
    for (std::size_t i = 0; i < Slots; ++i) sums_[i] = data::RoundedToReal6(sums_[i] + amounts[i]);
  }
  // Slots 1 to Slots of `table` become the totals so far.
  void StoreInto(data::TotalsTable& table) const {
    for (std::size_t i = 0; i < Slots; ++i) table[static_cast<int>(i) + 1] = data::Real6::FromDouble(sums_[i]);
  }

 private:
  std::array<double, Slots> sums_{};
};

}  // namespace print
