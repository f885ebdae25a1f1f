// yearend iris NAME [-o PREFIX]: the CSV files of the 1099-NEC and
// 1099-MISC for the IRS's IRIS portal, after the check.

#include <CLI/CLI.hpp>
#include <iostream>

#include "commands/check_first.h"
#include "commands/command_list.h"
#include "commands/command_output.h"
#include "efile/iris_writer.h"
#include "filing/totals.h"

namespace commands {

namespace {

int WriteIrisFiles(const std::string& name, const std::string& prefix_option) {
  CheckedFileSet checked =
      CheckFirst(name, filing::kIrisProfileKeys, FiledRecords::kContractors, std::cerr);
  constexpr std::string_view kIrisFiles = "the IRIS files";
  if (!checked.errors.empty()) {
    std::cerr << RefusalLine(checked.errors, kIrisFiles) << '\n';
    return kExitDataErrors;
  }
  efile::IrisOutput output = efile::WriteIris(checked.set, checked.profile);
  PrintUnsaidNotes(checked, output.notes, std::cerr);
  if (!output.errors.empty()) return RefuseForWriterErrors(output.errors, kIrisFiles, std::cerr);
  std::string prefix = prefix_option.empty() ? name : prefix_option;
  for (const efile::IrisFile& file : output.files) {
    std::string file_name = prefix + "-" + file.name + ".csv";
    WriteOutput(name, file_name, file.bytes);
    std::cout << "wrote " << file_name << ": " << file.forms
              << (file.form == efile::IrisForm::kNec ? " Forms 1099-NEC" : " Forms 1099-MISC")
              << '\n';
  }
  if (output.files.empty()) std::cout << "no 1099 to file; nothing written\n";
  filing::FilingTotals totals = filing::TotalsOf(checked.set);
  std::cout << filing::NecTotalsText(totals.nec) << filing::MiscTotalsText(totals.misc);
  return kExitDone;
}

}  // namespace

void AddIrisCommand(CLI::App& app, CommandAction& action) {
  auto* command = app.add_subcommand("iris", "Write the CSV files of the 1099s for the IRIS portal");
  auto name = std::make_shared<std::string>();
  auto prefix = std::make_shared<std::string>();
  command->add_option("NAME", *name, "The file set name")->required();
  command->add_option("-o,--output", *prefix,
                      "The prefix of the files (default NAME): PREFIX-NEC-1.csv, PREFIX-MISC-1.csv, ...");
  command->callback([&action, name, prefix] {
    action = [name, prefix] { return WriteIrisFiles(*name, *prefix); };
  });
}

}  // namespace commands
