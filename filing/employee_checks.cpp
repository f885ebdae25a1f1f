#include <string_view>

#include "filing/address_rules.h"
#include "filing/checks.h"
#include "filing/record_text.h"
#include "filing/tin.h"
#include "filing/w2_boxes.h"

namespace filing {

namespace {

// More than this between a tax and its rate is worth a look.
constexpr Cents kTaxTolerance = 1'00;

struct BoxAmount {
  std::string_view box;
  std::string_view what;
  Cents W2Boxes::*amount;
};

constexpr BoxAmount kAmounts[] = {
    {"1", "wages", &W2Boxes::box1Wages},
    {"2", "federal income tax", &W2Boxes::box2FederalIncomeTax},
    {"3", "social security wages", &W2Boxes::box3SocialSecurityWages},
    {"4", "social security tax", &W2Boxes::box4SocialSecurityTax},
    {"5", "Medicare wages and tips", &W2Boxes::box5MedicareWages},
    {"6", "Medicare tax", &W2Boxes::box6MedicareTax},
    {"7", "social security tips", &W2Boxes::box7SocialSecurityTips},
    {"8", "allocated tips", &W2Boxes::box8AllocatedTips},
    {"10", "dependent care benefits", &W2Boxes::box10DependentCare},
    {"11", "nonqualified plans", &W2Boxes::box11NonqualifiedPlans},
    {"12 C", "group-term life insurance", &W2Boxes::box12C},
    {"12 D", "401(k) deferrals", &W2Boxes::box12D},
    {"14", "benefits", &W2Boxes::box14aBenefits},
    {"16", "state wages", &W2Boxes::box16StateWages},
    {"17", "state income tax", &W2Boxes::box17StateIncomeTax},
    {"18", "local wages", &W2Boxes::box18LocalWages},
    {"19", "local income tax", &W2Boxes::box19LocalIncomeTax},
    {"", "advance EIC payment", &W2Boxes::advanceEicPayment},
};

Cents Distance(Cents a, Cents b) { return a > b ? a - b : b - a; }

std::string RateText(int basisPoints) {
  std::string text = std::to_string(basisPoints / 100);
  int fraction = basisPoints % 100;
  if (fraction != 0) text += "." + std::string(fraction % 10 == 0 ? std::to_string(fraction / 10) : std::to_string(fraction));
  return text + "%";
}

// The plain-letters rule for a text that is not plain ASCII (the rest
// pass as they are); the text as filed when it had to be folded.
std::string CheckLetters(RecordFindings& findings, std::string_view box, std::string_view what,
                         const StoredText& text) {
  if (text.Plain()) return {};
  return CheckPlainLetters(findings, box, what, text.Str(), "EFW2");
}

// Boxes a, e, f and 15, from the record's texts read in place.
void CheckIdentity(RecordFindings& findings, const data::EmployeeRecord& e) {
  StoredText area(e.SsnArea), group(e.SsnGroup), serial(e.SsnSerial);
  std::string problem;
  if (area.View().size() + group.View().size() + serial.View().size() == 9) {
    char ssn[9];
    area.View().copy(ssn, 3);
    group.View().copy(ssn + 3, 2);
    serial.View().copy(ssn + 5, 4);
    problem = SsnProblem(std::string_view(ssn, sizeof ssn));
  } else {
    problem = SsnProblem(area.Str() + group.Str() + serial.Str());
  }
  if (!problem.empty()) {
    findings.Error("a", "social security number " + area.Str() + "-" + group.Str() + "-" + serial.Str() + " " + problem);
  }
  StoredText first(e.FirstName), middle(e.MiddleInitial), last(e.LastName);
  if (first.Empty()) findings.Error("e", "first name missing");
  if (last.Empty()) findings.Error("e", "last name missing");
  StoredText state(e.State), zip(e.Zip), zipExt(e.ZipExt), stateName(e.StateName);
  CheckStateAndZip(findings, "f", state.View(), zip.View(), zipExt.View());
  if (!stateName.Empty() && !IsStateCode(stateName.View())) {
    findings.Error("15", "state " + stateName.Str() + " is not a US postal abbreviation", "e.g. IL");
  }
  CheckLetters(findings, "e", "first name", first);
  CheckLetters(findings, "e", "middle initial", middle);
  CheckLetters(findings, "e", "last name", last);
  StoredText street(e.Street), city(e.City);
  std::string foldedStreet = CheckLetters(findings, "f", "street", street);
  CheckLetters(findings, "f", "city", city);
  CheckFieldLength(findings, "f", "street", street.Plain() ? street.View() : std::string_view(foldedStreet),
                   kEfw2AddressLength, "EFW2");
}

void CheckSocialSecurityAndMedicare(RecordFindings& findings, const W2Boxes& w2, const TaxYear& year) {
  Cents wagesAndTips = w2.box3SocialSecurityWages + w2.box7SocialSecurityTips;
  Cents medicareWages = w2.box5MedicareWages;
  if (medicareWages < wagesAndTips) {
    findings.Error("5", "Medicare wages and tips " + CentsText(medicareWages) +
                            " are below social security wages plus tips " + CentsText(wagesAndTips),
                   "at least " + CentsText(wagesAndTips));
  }
  if (w2.box4SocialSecurityTax != 0 && wagesAndTips <= 0) {
    findings.Error("4", "social security tax " + CentsText(w2.box4SocialSecurityTax) +
                            " with no social security wages or tips", "0.00");
  }
  if (w2.box6MedicareTax != 0 && medicareWages <= 0) {
    findings.Error("6", "Medicare tax " + CentsText(w2.box6MedicareTax) + " with no Medicare wages", "0.00");
  }
  if (wagesAndTips > year.socialSecurityWageBase) {
    findings.Error("3", "social security wages plus tips " + CentsText(wagesAndTips) + " are above the " +
                            std::to_string(year.year) + " wage base " + CentsText(year.socialSecurityWageBase),
                   "at most " + CentsText(year.socialSecurityWageBase));
  }
  Cents taxable = std::min(wagesAndTips, year.socialSecurityWageBase);
  Cents socialSecurityDue = SocialSecurityTaxDue(year, taxable);
  if (taxable > 0 && Distance(w2.box4SocialSecurityTax, socialSecurityDue) > kTaxTolerance) {
    findings.Warning("4", "social security tax " + CentsText(w2.box4SocialSecurityTax) + " is not " +
                              RateText(year.socialSecurityRateBasisPoints) + " of " + CentsText(taxable),
                     CentsText(socialSecurityDue));
  }
  Cents medicareDue = MedicareTaxDue(year, medicareWages);
  if (medicareWages > 0 && Distance(w2.box6MedicareTax, medicareDue) > kTaxTolerance) {
    std::string of = RateText(year.medicareRateBasisPoints) + " of " + CentsText(medicareWages);
    if (medicareWages > year.additionalMedicareThreshold) {
      of += " plus " + RateText(year.additionalMedicareRateBasisPoints) + " of " +
            CentsText(medicareWages - year.additionalMedicareThreshold);
    }
    findings.Warning("6", "Medicare tax " + CentsText(w2.box6MedicareTax) + " is not " + of, CentsText(medicareDue));
  }
}

void CheckObsoleteMarks(RecordFindings& findings, const data::EmployeeRecord& e) {
  const struct {
    const data::BoxMark& mark;
    const char* name;
  } kMarks[] = {{e.Deceased, "deceased"},
                {e.LegalRep, "legal representative"},
                {e.Emp942, "942 employee"},
                {e.DeferredCompensation, "deferred compensation"}};
  for (const auto& m : kMarks) {
    if (data::IsSet(m.mark)) findings.Warning("", std::string(m.name) + " mark set: no such box on today's W-2");
  }
}

}  // namespace

std::vector<Finding> CheckEmployee(const data::EmployeeRecord& employee, int record, const std::string& fileName,
                                   const TaxYear& taxYear) {
  std::vector<Finding> out;
  RecordFindings findings(out, fileName, record, [&employee] { return EmployeeDisplayName(employee); });
  W2Boxes w2;
  MapEmployeeAmounts(w2, employee);
  CheckEmployeeBoxes(findings, employee, w2, taxYear);
  return out;
}

void CheckEmployeeBoxes(RecordFindings& findings, const data::EmployeeRecord& employee, const W2Boxes& w2,
                        const TaxYear& taxYear) {
  CheckIdentity(findings, employee);
  bool allZero = true;
  for (const BoxAmount& amount : kAmounts) {
    Cents value = w2.*amount.amount;
    allZero = allZero && value == 0;
    if (value >= 0 && value <= kLargestAmount) continue;
    std::string_view box = amount.box == "14" && taxYear.w2Box14Split ? "14a" : amount.box;
    CheckAmountRange(findings, box, amount.what, value);
  }
  CheckSocialSecurityAndMedicare(findings, w2, taxYear);
  if (w2.advanceEicPayment != 0) {
    findings.Error("", "advance EIC payment " + CentsText(w2.advanceEicPayment) + ": no such box since 2011", "0.00");
  }
  if (w2.box2FederalIncomeTax > w2.box1Wages) {
    findings.Warning("2", "federal income tax " + CentsText(w2.box2FederalIncomeTax) + " is above wages " +
                              CentsText(w2.box1Wages), "at most " + CentsText(w2.box1Wages));
  }
  if (allZero) findings.Warning("", "every amount is zero");
  CheckObsoleteMarks(findings, employee);
}

void CheckEmployeeState(RecordFindings& findings, const W2Boxes& w2, const data::EmployerRecord& employer) {
  std::string state = UpperAscii(w2.box15State);
  std::string employers = UpperAscii(RecordText(employer.EmployerState));
  if (!state.empty() && !employers.empty() && state != employers) {
    findings.Warning("15", "state " + state + " is not the employer's state " + employers);
  }
}

}  // namespace filing
