#include "print/w2_form.h"

#include <string>

#include "print/form_texts.h"
#include "print/print_runs.h"
#include "print/printer_output.h"
#include "print/printer_page.h"

namespace print {

namespace {

// The 18 amount boxes of one employee: empty for amounts not above zero.
struct W2AmountTexts {
  explicit W2AmountTexts(const data::EmployeeRecord& e) {
    FormatAmount(e.StateIncomeTax, stateIncomeTax);
    FormatAmount(e.StateWages, stateWages);
    FormatAmount(e.LocalIncomeTax, localIncomeTax);
    FormatAmount(e.LocalWages, localWages);
    FormatAmount(e.AllocatedTips, allocatedTips);
    FormatAmount(e.AdvanceEicPayment, advanceEicPayment);
    FormatAmount(e.FederalIncomeTaxWithheld, federalIncomeTaxWithheld);
    FormatAmount(e.Wages, wages);
    FormatAmount(e.SocialSecurityTaxWithheld, socialSecurityTaxWithheld);
    FormatAmount(e.SocialSecurityWages, socialSecurityWages);
    FormatAmount(e.SocialSecurityTips, socialSecurityTips);
    FormatAmount(e.MedicareWages, medicareWages);
    FormatAmount(e.MedicareTaxWithheld, medicareTaxWithheld);
    FormatAmount(e.NonqualifiedPlans, nonqualifiedPlans);
    FormatAmount(e.Plan401k, plan401k);
    FormatAmount(e.GroupTermLife, groupTermLife);
    FormatAmount(e.DependentCareBenefits, dependentCareBenefits);
    FormatAmount(e.BenefitsIncludedInWages, benefitsIncludedInWages);
  }

  std::string stateIncomeTax, stateWages, localIncomeTax, localWages;
  std::string allocatedTips, advanceEicPayment, federalIncomeTaxWithheld, wages;
  std::string socialSecurityTaxWithheld, socialSecurityWages, socialSecurityTips, medicareWages;
  std::string medicareTaxWithheld, nonqualifiedPlans, plan401k, groupTermLife;
  std::string dependentCareBenefits, benefitsIncludedInWages;
};

}  // namespace

void ComposeW2Form(const data::Program& program, std::int32_t number, std::string& text) {
  ComposeW2Form(program.Employer, program.Employee, number, text);
}

void ComposeW2Form(const data::EmployerRecord& r, const data::EmployeeRecord& e, std::int32_t number,
                   std::string& text) {
  const W2AmountTexts a(e);
  using data::IsSet;

  PrintLine line(kW2LineWidth);
  PrinterPage page(text);
  page.BlankLines(2);
  page.TextLine(FormNumberText(number));
  page.BlankLines(1);
  page.Line(line, {{3, r.EmployerName.View()},
                   {36, MarkText(IsSet(e.StatutoryEmployee))},
                   {40, MarkText(IsSet(e.Deceased))},
                   {44, MarkText(IsSet(e.PensionPlan))},
                   {48, MarkText(IsSet(e.LegalRep))},
                   {52, MarkText(IsSet(e.Emp942))},
                   {60, MarkText(IsSet(e.DeferredCompensation))}});
  page.Line(line, {{3, r.EmployerAddress1.View()}});
  page.Line(line, {{3, r.EmployerAddress2.View()}, {37, a.allocatedTips}, {54, a.advanceEicPayment}});
  page.Line(line, {{3, r.EmployerCity.View()}});
  page.Line(line, {{3, r.EmployerState.View()},
                   {7, r.EmployerZip.View()},
                   {14, r.EmployerZipExt.View()},
                   {37, a.federalIncomeTaxWithheld},
                   {54, a.wages}});
  page.BlankLines(1);
  page.Line(line, {{3, r.EmployerFederalId.View()},
                   {20, r.EmployerStateId.View()},
                   {37, a.socialSecurityTaxWithheld},
                   {54, a.socialSecurityWages}});
  page.BlankLines(1);
  page.Line(line, {{3, e.SsnArea.View()},
                   {7, e.SsnGroup.View()},
                   {10, e.SsnSerial.View()},
                   {37, a.socialSecurityTips},
                   {54, a.medicareWages}});
  page.BlankLines(1);
  page.Line(line, {{3, e.FirstName.View()},
                   {17, e.MiddleInitial.View()},
                   {19, e.LastName.View()},
                   {37, a.medicareTaxWithheld},
                   {54, a.nonqualifiedPlans}});
  page.BlankLines(1);
  page.Line(line, {{3, e.Street.View()}, {37, e.Plan401k.IsPositive() ? "401 K PLAN" : ""}});
  page.Line(line, {{3, e.City.View()}, {37, a.plan401k}});
  page.Line(line, {{3, e.State.View()},
                   {7, e.Zip.View()},
                   {14, e.ZipExt.View()},
                   {37, e.GroupTermLife.IsPositive() ? "GROUP" : ""}});
  page.Line(line, {{37, a.groupTermLife}});
  page.BlankLines(1);
  page.Line(line, {{37, a.dependentCareBenefits}, {54, a.benefitsIncludedInWages}});
  page.BlankLines(1);
  page.Line(line, {{2, a.stateIncomeTax},
                   {13, a.stateWages},
                   {26, e.StateName.View()},
                   {35, a.localIncomeTax},
                   {46, a.localWages},
                   {57, e.LocalityName.View()}});
  page.BlankLines(10);
}

void PrintW2Form(data::Program& program, std::int16_t number) {
  PrintOnePage(program.machine.printer, [&](std::string& text) { ComposeW2Form(program, number, text); });
}

}  // namespace print
