#include "filing/totals.h"

#include "filing/forms_1099.h"
#include "filing/w2_boxes.h"

namespace filing {

namespace {

void Add(Cents& total, Cents amount) { total = AddCents(total, amount); }

void AddW2(W3Totals& t, const W2Boxes& w2) {
  ++t.forms;
  Add(t.box1, w2.box1Wages);
  Add(t.box2, w2.box2FederalIncomeTax);
  Add(t.box3, w2.box3SocialSecurityWages);
  Add(t.box4, w2.box4SocialSecurityTax);
  Add(t.box5, w2.box5MedicareWages);
  Add(t.box6, w2.box6MedicareTax);
  Add(t.box7, w2.box7SocialSecurityTips);
  Add(t.box10, w2.box10DependentCare);
  Add(t.box11, w2.box11NonqualifiedPlans);
  Add(t.box12C, w2.box12C);
  Add(t.box12D, w2.box12D);
}

void AddNec(Nec1099Totals& t, const Form1099Nec& nec) {
  ++t.forms;
  Add(t.box1, nec.box1NonemployeeCompensation);
  Add(t.box4, nec.box4FederalIncomeTax);
  Add(t.box5, nec.box5StateTax);
  if (nec.box2DirectSales) ++t.box2DirectSales;
}

void AddMisc(Misc1099Totals& t, const Form1099Misc& m) {
  ++t.forms;
  Add(t.box1, m.box1Rents);
  Add(t.box2, m.box2Royalties);
  Add(t.box3, m.box3OtherIncome);
  Add(t.box4, m.box4FederalIncomeTax);
  Add(t.box5, m.box5FishingBoatProceeds);
  Add(t.box6, m.box6MedicalHealthPayments);
  Add(t.box8, m.box8SubstitutePayments);
  Add(t.box9, m.box9CropInsurance);
  Add(t.box16, m.box16StateTax);
  if (m.box7DirectSales) ++t.box7DirectSales;
}

// "  box 1   wages, tips, other compensation      1234.56"
std::string Line(const char* box, const char* caption, const std::string& value) {
  std::string line = "  box ";
  line += box;
  line.append(6 - std::string_view(box).size(), ' ');
  line += caption;
  std::size_t used = line.size();
  line.append(used < 56 ? 56 - used : 1, ' ');
  std::string padded = value;
  if (padded.size() < 16) padded.insert(0, 16 - padded.size(), ' ');
  return line + padded + "\n";
}

std::string Count(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Amount(const char* box, const char* caption, Cents amount) { return Line(box, caption, CentsText(amount)); }

}  // namespace

FilingTotals TotalsOf(const FileSet& set) {
  FilingTotals totals;
  data::EmployerRecord employer = set.employer.value_or(data::EmployerRecord{});
  for (const data::EmployeeRecord& employee : set.employees) AddToTotals(totals, MapEmployee(employee, employer));
  for (const data::ContractorRecord& contractor : set.contractors) {
    AddToTotals(totals, MapContractor(contractor, employer));
  }
  return totals;
}

void AddTotals(FilingTotals& t, const FilingTotals& p) {
  t.w3.forms += p.w3.forms;
  for (auto box : {&W3Totals::box1, &W3Totals::box2, &W3Totals::box3, &W3Totals::box4, &W3Totals::box5,
                   &W3Totals::box6, &W3Totals::box7, &W3Totals::box10, &W3Totals::box11, &W3Totals::box12C,
                   &W3Totals::box12D}) {
    Add(t.w3.*box, p.w3.*box);
  }
  t.nec.forms += p.nec.forms;
  t.nec.box2DirectSales += p.nec.box2DirectSales;
  for (auto box : {&Nec1099Totals::box1, &Nec1099Totals::box4, &Nec1099Totals::box5}) Add(t.nec.*box, p.nec.*box);
  t.misc.forms += p.misc.forms;
  t.misc.box7DirectSales += p.misc.box7DirectSales;
  for (auto box : {&Misc1099Totals::box1, &Misc1099Totals::box2, &Misc1099Totals::box3, &Misc1099Totals::box4,
                   &Misc1099Totals::box5, &Misc1099Totals::box6, &Misc1099Totals::box8, &Misc1099Totals::box9,
                   &Misc1099Totals::box16}) {
    Add(t.misc.*box, p.misc.*box);
  }
}

void AddToTotals(FilingTotals& totals, const W2Boxes& w2) { AddW2(totals.w3, w2); }

void AddToTotals(FilingTotals& totals, const Contractor1099s& forms) {
  if (forms.nec) AddNec(totals.nec, *forms.nec);
  if (forms.misc) AddMisc(totals.misc, *forms.misc);
}

std::string TotalsText(const FilingTotals& totals) {
  return W3TotalsText(totals.w3) + NecTotalsText(totals.nec) + MiscTotalsText(totals.misc);
}

std::string W3TotalsText(const W3Totals& w) {
  std::string text = "W-3 totals: " + Count(w.forms, "Form W-2", "Forms W-2") + "\n";
  text += Amount("1", "wages, tips, other compensation", w.box1);
  text += Amount("2", "federal income tax withheld", w.box2);
  text += Amount("3", "social security wages", w.box3);
  text += Amount("4", "social security tax withheld", w.box4);
  text += Amount("5", "Medicare wages and tips", w.box5);
  text += Amount("6", "Medicare tax withheld", w.box6);
  text += Amount("7", "social security tips", w.box7);
  text += Amount("10", "dependent care benefits", w.box10);
  text += Amount("11", "nonqualified plans", w.box11);
  text += Amount("12 C", "group-term life insurance", w.box12C);
  text += Amount("12 D", "401(k) elective deferrals", w.box12D);
  return text;
}

std::string NecTotalsText(const Nec1099Totals& n) {
  std::string text = "1099-NEC totals: " + Count(n.forms, "form", "forms") + "\n";
  text += Amount("1", "nonemployee compensation", n.box1);
  text += Line("2", "direct sales of $5,000 or more (forms)", std::to_string(n.box2DirectSales));
  text += Amount("4", "federal income tax withheld", n.box4);
  text += Amount("5", "state tax withheld", n.box5);
  return text;
}

std::string MiscTotalsText(const Misc1099Totals& m) {
  std::string text = "1099-MISC totals: " + Count(m.forms, "form", "forms") + "\n";
  text += Amount("1", "rents", m.box1);
  text += Amount("2", "royalties", m.box2);
  text += Amount("3", "other income", m.box3);
  text += Amount("4", "federal income tax withheld", m.box4);
  text += Amount("5", "fishing boat proceeds", m.box5);
  text += Amount("6", "medical and health care payments", m.box6);
  text += Line("7", "direct sales of $5,000 or more (forms)", std::to_string(m.box7DirectSales));
  text += Amount("8", "substitute payments", m.box8);
  text += Amount("9", "crop insurance proceeds", m.box9);
  text += Amount("16", "state tax withheld", m.box16);
  return text;
}

}  // namespace filing
