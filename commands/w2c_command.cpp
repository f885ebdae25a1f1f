// yearend w2c NAME [-o FILE]: the EFW2C file of every W-2 that differs
// from what the SSA holds (the entries of NAME.filed/), after the check.

#include <CLI/CLI.hpp>
#include <iostream>

#include "commands/whole_set_check.h"
#include "commands/command_output.h"
#include "commands/command_list.h"
#include "commands/filed_inputs.h"
#include "filed/correction_files.h"
#include "filing/money.h"
#include "filing/record_text.h"

namespace commands {

namespace {

std::string SsnOf(const filing::W2Boxes& boxes) { return boxes.SsnWithHyphens(); }

std::string Who(const filing::W2Boxes& boxes) {
  return boxes.lastName.empty() ? boxes.firstName : boxes.lastName + ", " + boxes.firstName;
}

void PrintItem(const filed::W2cItem& item, const filing::FileSet& set, int number, std::ostream& out) {
  std::string where = item.current >= 0 ? set.employeeFileName + " record " + std::to_string(item.current + 1)
                                        : "no record now";
  out << "W-2c " << number << ": " << where << ", SSN " << SsnOf(item.correct) << " (" << Who(item.correct) << ")";
  switch (item.kind) {
    case filed::W2cKind::kRcw:
      out << ": box " << efile::CorrectedBoxesText(item.difference);
      if (item.ssn_corrected) out << " (SSN filed as " << SsnOf(item.previous) << ")";
      break;
    case filed::W2cKind::kFiledInError:
      out << ": filed in error, box " << efile::CorrectedBoxesText(item.difference) << " corrected to zero";
      break;
    case filed::W2cKind::kCopiesOnly:
      out << ": boxes 14 to 20 only, which the SSA does not hold: W-2c copies only (yearend pdf " << set.name
          << " --w2c), no RCW";
      break;
    default:
      break;
  }
  out << '\n';
}

std::string TotalsText(const efile::Efw2cSummary& summary) {
  std::string text = "W-3c totals (RCT):\n";
  for (const efile::CorrectionTotal& total : summary.rct_totals) {
    std::string title(total.field->title);
    text += "  " + title + std::string(title.size() < 46 ? 46 - title.size() : 1, ' ') +
            filing::CentsText(total.cents) + '\n';
  }
  for (const efile::CorrectionTotal& total : summary.ru_totals) {
    std::string title(total.field->title);
    text += "  " + title + std::string(title.size() < 46 ? 46 - title.size() : 1, ' ') +
            filing::CentsText(total.cents) + '\n';
  }
  return text;
}

int WriteW2c(const std::string& name, const std::string& output_option) {
  std::vector<filed::Entry> entries = EntriesOf(name);
  CheckedSet checked = CheckWholeSet(name, filing::kEfw2ProfileKeys, CheckedRecords::kEmployees, std::cerr);
  constexpr std::string_view kW2cFile = "the EFW2C file";
  if (!checked.errors.empty()) {
    std::cerr << RefusalLine(checked.errors, kW2cFile) << '\n';
    return kExitDataErrors;
  }
  filed::HeldW2s held = HeldOf(name, entries);
  filed::W2cFile file = filed::WriteW2cFile(held, checked.set, checked.profile);
  for (const std::string& refusal : file.refusals) std::cerr << refusal << '\n';
  if (!file.refusals.empty()) {
    std::cerr << "yearend: nothing written\n";
    return kExitDataErrors;
  }
  for (const std::string& warning : file.plan.warnings) std::cerr << warning << '\n';
  for (const std::string& error : file.plan.errors) std::cerr << error << '\n';
  if (!file.plan.errors.empty()) {
    std::cerr << "yearend: " << file.plan.errors.size() << (file.plan.errors.size() == 1 ? " error stops " : " errors stop ")
              << kW2cFile << "; nothing written\n";
    return kExitDataErrors;
  }
  int number = 0;
  for (const filed::W2cItem& item : file.plan.items) {
    if (item.kind == filed::W2cKind::kRcw || item.kind == filed::W2cKind::kFiledInError ||
        item.kind == filed::W2cKind::kCopiesOnly) {
      PrintItem(item, checked.set, ++number, std::cout);
    }
  }
  if (file.bytes.empty()) {
    std::cout << (number == 0 ? "nothing to correct: every W-2 is as the SSA holds it; nothing written\n"
                              : "no EFW2C file: the SSA holds nothing that changed; nothing written\n");
    return kExitDone;
  }
  std::string file_name = output_option.empty() ? name + ".efw2c" : output_option;
  WriteOutput(name, file_name, file.bytes);
  std::cout << "wrote " << file_name << ": RCA, RCE, " << file.summary.rcw_count << " RCW, " << file.summary.rco_count
            << " RCO, RCT" << (file.summary.rco_count > 0 ? ", RCU" : "") << ", RCF\n";
  std::cout << TotalsText(file.summary);
  std::cout << "the employees' copies: yearend pdf " << name << " --w2c; once uploaded: yearend filed " << name
            << " w2c --id WFID\n";
  return kExitDone;
}

}  // namespace

void AddW2cCommand(CLI::App& app, CommandAction& action) {
  auto* command = app.add_subcommand("w2c", "Write the EFW2C file of every W-2 changed since it was filed");
  auto name = std::make_shared<std::string>();
  auto output = std::make_shared<std::string>();
  command->add_option("NAME", *name, "The file set name")->required();
  command->add_option("-o,--output", *output, "The file to write (default NAME.efw2c)");
  command->callback([&action, name, output] { action = [name, output] { return WriteW2c(*name, *output); }; });
}

}  // namespace commands
