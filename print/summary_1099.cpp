#include "print/summary_1099.h"

#include <string>

#include "print/form_texts.h"
#include "print/printer_output.h"
#include "print/printer_page.h"

namespace print {

void Add1099Totals(data::Program& program) {
  for (std::size_t i = 0; i < k1099TotalsSlots.size(); ++i) {
    program.Totals[static_cast<int>(i) + 1] += program.Contractor.*k1099TotalsSlots[i];
  }
}

void Compose1099Summary(const data::Program& program, std::string& text) {
  const data::EmployerRecord& r = program.Employer;
  std::string total[11];
  for (int slot = 1; slot <= 10; ++slot) total[slot] = TotalText(program.Totals[slot]);

  PrintLine line(k1099LineWidth);
  PrinterPage page(text);
  page.BlankLines(4);
  page.Line(line, {{6, r.EmployerName.View()}, {40, total[1]}});
  page.Line(line, {{6, r.EmployerAddress1.View()}});
  page.Line(line, {{6, r.EmployerAddress2.View()}, {40, total[2]}});
  page.Line(line, {{6, r.EmployerCity.View()}});
  page.Line(line, {{6, r.EmployerState.View()},
                   {9, r.EmployerZip.View()},
                   {15, r.EmployerZipExt.View()},
                   {40, total[3]}});
  page.BlankLines(1);
  page.Line(line, {{6, r.EmployerFederalId.View()}, {40, total[4]}, {54, total[5]}});
  page.BlankLines(1);
  page.Line(line, {{40, total[6]}, {54, total[7]}});
  page.BlankLines(2);
  page.Line(line, {{40, total[8]}, {63, MarkText(data::IsSet(program.Contractor.DirectSales))}});
  page.BlankLines(1);
  page.Line(line, {{40, total[9]}, {54, total[10]}});
  page.BlankLines(1);
  page.Line(line, {{40, r.EmployerStateId.View()}});
  page.BlankLines(2);
}

void Print1099Summary(data::Program& program) {
  PrintOnePage(program.machine.printer, [&](std::string& text) { Compose1099Summary(program, text); });
}

}  // namespace print
