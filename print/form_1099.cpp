#include "print/form_1099.h"

#include <string>

#include "print/form_texts.h"
#include "print/print_runs.h"
#include "print/printer_output.h"
#include "print/printer_page.h"

namespace print {

namespace {

// The 10 amount boxes of one contractor: empty for amounts not above zero.
struct AmountTexts1099 {
  explicit AmountTexts1099(const data::ContractorRecord& c) {
    FormatAmount(c.Rents, rents);
    FormatAmount(c.Royalties, royalties);
    FormatAmount(c.PrizesAwards, prizesAwards);
    FormatAmount(c.FederalIncomeTaxWithheld, federalIncomeTaxWithheld);
    FormatAmount(c.FishingBoatProceeds, fishingBoatProceeds);
    FormatAmount(c.MedicalHealthPayments, medicalHealthPayments);
    FormatAmount(c.NonemployeeCompensation, nonemployeeCompensation);
    FormatAmount(c.SubstitutePayments, substitutePayments);
    FormatAmount(c.CropInsuranceProceeds, cropInsuranceProceeds);
    FormatAmount(c.StateIncomeTaxWithheld, stateIncomeTaxWithheld);
  }

  std::string rents, royalties, prizesAwards, federalIncomeTaxWithheld, fishingBoatProceeds;
  std::string medicalHealthPayments, nonemployeeCompensation, substitutePayments, cropInsuranceProceeds;
  std::string stateIncomeTaxWithheld;
};

}  // namespace

// The direct sales box is marked when the mark is set; the box at column
// 34 of line 20 when the contractor has no identification number.
void Compose1099Form(const data::Program& program, std::string& text) {
  Compose1099Form(program.Employer, program.Contractor, text);
}

void Compose1099Form(const data::EmployerRecord& r, const data::ContractorRecord& c, std::string& text) {
  const AmountTexts1099 a(c);

  PrintLine line(k1099LineWidth);
  PrinterPage page(text);
  page.BlankLines(4);
  page.Line(line, {{6, r.EmployerName.View()}, {40, a.rents}});
  page.Line(line, {{6, r.EmployerAddress1.View()}});
  page.Line(line, {{6, r.EmployerAddress2.View()}, {40, a.royalties}});
  page.Line(line, {{6, r.EmployerCity.View()}});
  page.Line(line, {{6, r.EmployerState.View()},
                   {9, r.EmployerZip.View()},
                   {15, r.EmployerZipExt.View()},
                   {40, a.prizesAwards}});
  page.BlankLines(1);
  page.Line(line, {{6, r.EmployerFederalId.View()},
                   {22, c.ContractorId.View()},
                   {40, a.federalIncomeTaxWithheld},
                   {54, a.fishingBoatProceeds}});
  page.BlankLines(1);
  page.Line(line, {{6, c.ContractorName.View()}, {40, a.medicalHealthPayments}, {54, a.nonemployeeCompensation}});
  page.BlankLines(2);
  page.Line(line, {{6, c.ContractorStreet.View()},
                   {40, a.substitutePayments},
                   {63, MarkText(data::IsSet(c.DirectSales))}});
  page.BlankLines(1);
  page.Line(line, {{6, c.ContractorCity.View()},
                   {27, c.ContractorState.View()},
                   {30, c.ContractorZip.View()},
                   {40, a.cropInsuranceProceeds},
                   {54, a.stateIncomeTaxWithheld}});
  page.BlankLines(1);
  page.Line(line, {{34, MarkText(c.ContractorId.Empty())}, {40, r.EmployerStateId.View()}});
  page.BlankLines(3);
}

void Print1099Form(data::Program& program) {
  PrintOnePage(program.machine.printer, [&](std::string& text) { Compose1099Form(program, text); });
}

}  // namespace print
