#pragma once
// The 1099 forms of an all-forms run, composed on a plate of the employer
// (see FormPlate): the same bytes as Compose1099Form.

#include <array>
#include <string>

#include "data/records.h"
#include "print/form_plate.h"

namespace print {

// A contractor's amounts as doubles, in the order of the totals slots
// (k1099TotalsSlots): slot 1 first.
using Amounts1099 = std::array<double, 10>;
Amounts1099 AmountsOf(const data::ContractorRecord& contractor);

class Form1099Plate {
 public:
  // The employer stays as it is while the plate is in use.
  explicit Form1099Plate(const data::EmployerRecord& employer);

  // Composes onto `text` the 1099 of `contractor`, whose amounts are
  // `amounts`.
  void Compose(const data::ContractorRecord& contractor, const Amounts1099& amounts, std::string& text) const;

  // The bytes of a form whose amounts fit their boxes.
  std::size_t Bytes() const { return plate_.Bytes(); }

 private:
  void WriteContractor(char* form, const data::ContractorRecord& contractor) const;

  const data::EmployerRecord& employer_;
  FormPlate plate_;
};

}  // namespace print
