#pragma once
// 18 amount accumulators, slots 1 to 18, shared by the all-forms runs.

#include <array>

#include "data/real6.h"

namespace data {

struct TotalsTable {
  static constexpr int kSlots = 18;
  std::array<Real6, kSlots> slots{};

  Real6& operator[](int slot) { return slots.at(static_cast<std::size_t>(slot - 1)); }
  const Real6& operator[](int slot) const { return slots.at(static_cast<std::size_t>(slot - 1)); }
  void Zero() { slots.fill(Real6()); }
};

}  // namespace data
