#include "print/w2_summary.h"

#include <string>

#include "print/form_texts.h"
#include "print/printer_output.h"
#include "print/printer_page.h"

namespace print {

namespace {

// The last line carries the state and local totals in narrower boxes.
constexpr int kStateLocalWidth = 8;
constexpr std::size_t kZipExtWidth = 5;

}  // namespace

void AddW2Totals(data::Program& program) {
  for (int slot = 1; slot <= data::TotalsTable::kSlots; ++slot) {
    program.Totals[slot] += program.Employee.*kW2TotalsSlots[static_cast<std::size_t>(slot - 1)];
  }
}

// Each line is written as pieces one after the other, not into a
// fixed-width line: a text takes its stored length and the pieces after it
// follow directly.
void ComposeW2Summary(const data::Program& program, std::string& text) {
  ComposeW2Summary(program.Employer, program.Totals, text);
}

void ComposeW2Summary(const data::EmployerRecord& r, const data::TotalsTable& t, std::string& text) {
  auto total = [&](int slot) { return TotalText(t[slot]); };
  auto stateLocal = [&](int slot) { return TotalText(t[slot], kStateLocalWidth); };

  PrinterPage page(text);
  page.BlankLines(4);
  page.Pieces({Gap(3), r.EmployerName.View(), Gap(22), "X"});
  page.Pieces({Gap(3), r.EmployerAddress1.View()});
  page.Pieces({Gap(3), r.EmployerAddress2.View(), Gap(3), total(1), Gap(6), total(2)});
  page.Pieces({Gap(3), r.EmployerCity.View()});
  page.Pieces({Gap(3), r.EmployerState.View(), Gap(3), r.EmployerZip.View(),
               RightAligned(r.EmployerZipExt.View(), kZipExtWidth), Gap(18), total(3), Gap(6), total(4)});
  page.BlankLines(1);
  page.Pieces({Gap(3), r.EmployerFederalId.View(), Gap(4), r.EmployerStateId.View(), Gap(12), total(5), Gap(6),
               total(6)});
  page.BlankLines(1);
  page.Pieces({Gap(36), total(7), Gap(6), total(8)});
  page.BlankLines(1);
  page.Pieces({Gap(36), total(9), Gap(6), total(10)});
  page.BlankLines(1);
  page.Pieces({Gap(36), t[11].IsPositive() ? "401 K Plan" : ""});
  page.Pieces({Gap(36), total(11)});
  page.Pieces({Gap(36), t[12].IsPositive() ? "Group" : ""});
  page.Pieces({Gap(36), total(12)});
  page.BlankLines(1);
  page.Pieces({Gap(36), total(13), Gap(6), total(14)});
  page.BlankLines(1);
  page.Pieces({Gap(3), stateLocal(15), Gap(2), stateLocal(16), Gap(15), stateLocal(17), Gap(2), stateLocal(18)});
  page.BlankLines(9);
}

void PrintW2Summary(data::Program& program) {
  PrintOnePage(program.machine.printer, [&](std::string& text) { ComposeW2Summary(program, text); });
}

}  // namespace print
