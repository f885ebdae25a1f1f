#pragma once
// The columns of the IRS's IRIS CSV templates for the 1099-NEC and the
// 1099-MISC, in their order, per tax year: the title the template heads
// the column with and the key of the value that fills it. A column whose
// key no form fills stays empty.

#include <span>
#include <string_view>

namespace efile {

struct IrisColumn {
  std::string_view title;
  std::string_view key;
};

enum class IrisForm { kNec, kMisc };

// The columns of `form` for `tax_year`; empty for a year without a table.
std::span<const IrisColumn> IrisColumnsFor(IrisForm form, int tax_year);

}  // namespace efile
