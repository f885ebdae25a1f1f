#include "print/w2_form_plate.h"

#include "print/w2_form.h"
#include "print/w2_summary.h"

namespace print {

namespace {

std::string BlankForm(const data::EmployerRecord& employer) {
  std::string page;
  ComposeW2Form(employer, data::EmployeeRecord{}, 0, page);
  return page;
}

constexpr AmountBox kAmountBoxes[] = {
    {6, 37, 1},   {6, 54, 2},   {8, 37, 3},   {8, 54, 4},   {10, 37, 5},  {10, 54, 6},
    {12, 37, 7},  {12, 54, 8},  {14, 37, 9},  {14, 54, 10}, {17, 37, 11}, {19, 37, 12},
    {21, 37, 13}, {21, 54, 14}, {23, 2, 15},  {23, 13, 16}, {23, 35, 17}, {23, 46, 18},
};

constexpr std::size_t kNumberLine = 2;

}  // namespace

W2Amounts AmountsOf(const data::EmployeeRecord& employee) {
  W2Amounts amounts;
  for (std::size_t i = 0; i < amounts.size(); ++i) amounts[i] = (employee.*kW2TotalsSlots[i]).ToDouble();
  return amounts;
}

W2FormPlate::W2FormPlate(const data::EmployerRecord& employer) : employer_(employer), plate_(BlankForm(employer)) {}

void W2FormPlate::Compose(const data::EmployeeRecord& employee, const W2Amounts& amounts, std::int32_t number,
                          std::string& text) const {
  std::size_t start = text.size();
  char* form = plate_.AppendTo(text);
  if (!WriteAmountBoxes(plate_, form, kAmountBoxes, amounts)) {
    text.resize(start);
    ComposeW2Form(employer_, employee, number, text);
    return;
  }
  WriteFormNumber(plate_.Box(form, kNumberLine, 1), number);
  WriteEmployee(form, employee, amounts);
}

void W2FormPlate::WriteEmployee(char* form, const data::EmployeeRecord& e, const W2Amounts& amounts) const {
  auto text = [&](std::size_t line, std::size_t position, const auto& field) {
    WriteBox(plate_.Box(form, line, position), field);
  };
  auto mark = [&](std::size_t position, const data::BoxMark& box) {
    WriteMark(plate_.Box(form, 4, position), data::IsSet(box));
  };
  mark(36, e.StatutoryEmployee);
  mark(40, e.Deceased);
  mark(44, e.PensionPlan);
  mark(48, e.LegalRep);
  mark(52, e.Emp942);
  mark(60, e.DeferredCompensation);
  text(12, 3, e.SsnArea);
  text(12, 7, e.SsnGroup);
  text(12, 10, e.SsnSerial);
  text(14, 3, e.FirstName);
  text(14, 17, e.MiddleInitial);
  text(14, 19, e.LastName);
  text(16, 3, e.Street);
  WriteBox(plate_.Box(form, 16, 37), amounts[10] > 0 ? "401 K PLAN" : "", 10);
  text(17, 3, e.City);
  text(18, 3, e.State);
  text(18, 7, e.Zip);
  text(18, 14, e.ZipExt);
  WriteBox(plate_.Box(form, 18, 37), amounts[11] > 0 ? "GROUP" : "", 5);
  text(23, 26, e.StateName);
  text(23, 57, e.LocalityName);
}

}  // namespace print
