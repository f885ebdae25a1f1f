#include "print/form_1099_plate.h"

#include "print/form_1099.h"
#include "print/summary_1099.h"

namespace print {

namespace {

std::string BlankForm(const data::EmployerRecord& employer) {
  std::string page;
  Compose1099Form(employer, data::ContractorRecord{}, page);
  return page;
}

constexpr AmountBox kAmountBoxes[] = {
    {4, 40, 1},   {6, 40, 2},   {8, 40, 3},   {10, 40, 4},  {10, 54, 5},
    {12, 40, 6},  {12, 54, 7},  {15, 40, 8},  {17, 40, 9},  {17, 54, 10},
};

}  // namespace

Amounts1099 AmountsOf(const data::ContractorRecord& contractor) {
  Amounts1099 amounts;
  for (std::size_t i = 0; i < amounts.size(); ++i) amounts[i] = (contractor.*k1099TotalsSlots[i]).ToDouble();
  return amounts;
}

Form1099Plate::Form1099Plate(const data::EmployerRecord& employer)
    : employer_(employer), plate_(BlankForm(employer)) {}

void Form1099Plate::Compose(const data::ContractorRecord& contractor, const Amounts1099& amounts,
                            std::string& text) const {
  std::size_t start = text.size();
  char* form = plate_.AppendTo(text);
  if (!WriteAmountBoxes(plate_, form, kAmountBoxes, amounts)) {
    text.resize(start);
    Compose1099Form(employer_, contractor, text);
    return;
  }
  WriteContractor(form, contractor);
}

void Form1099Plate::WriteContractor(char* form, const data::ContractorRecord& c) const {
  auto text = [&](std::size_t line, std::size_t position, const auto& field) {
    WriteBox(plate_.Box(form, line, position), field);
  };
  text(10, 22, c.ContractorId);
  text(12, 6, c.ContractorName);
  text(15, 6, c.ContractorStreet);
  WriteMark(plate_.Box(form, 15, 63), data::IsSet(c.DirectSales));
  text(17, 6, c.ContractorCity);
  text(17, 27, c.ContractorState);
  text(17, 30, c.ContractorZip);
  WriteMark(plate_.Box(form, 19, 34), c.ContractorId.Empty());
}

}  // namespace print
