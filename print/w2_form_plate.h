#pragma once
// The W-2 forms of an all-forms run, composed on a plate of the employer
// (see FormPlate): the same bytes as ComposeW2Form.

#include <array>
#include <cstdint>
#include <string>

#include "data/records.h"
#include "print/form_plate.h"

namespace print {

// An employee's amounts as doubles, in the order of the totals slots
// (kW2TotalsSlots): slot 1 first.
using W2Amounts = std::array<double, 18>;
W2Amounts AmountsOf(const data::EmployeeRecord& employee);

class W2FormPlate {
 public:
  // The employer stays as it is while the plate is in use.
  explicit W2FormPlate(const data::EmployerRecord& employer);

  // Composes onto `text` the W-2 of `employee`, whose amounts are
  // `amounts`, numbered `number`.
  void Compose(const data::EmployeeRecord& employee, const W2Amounts& amounts, std::int32_t number,
               std::string& text) const;

  // The bytes of a form whose amounts fit their boxes.
  std::size_t Bytes() const { return plate_.Bytes(); }

 private:
  void WriteEmployee(char* form, const data::EmployeeRecord& employee, const W2Amounts& amounts) const;

  const data::EmployerRecord& employer_;
  FormPlate plate_;
};

}  // namespace print
