// yearend iris NAME [-o PREFIX]: the CSV files of the 1099-NEC and
// 1099-MISC for the IRS's IRIS portal, written in one pass as each
// contractor is checked, and kept only when the check and the writer
// found no error.

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "commands/check_first.h"
#include "commands/command_list.h"
#include "commands/iris_blocks.h"
#include "commands/iris_output_files.h"
#include "commands/message_stream.h"
#include "efile/iris_writer.h"
#include "filing/totals.h"

namespace commands {

namespace {

// "wrote ACME-NEC-1.csv: 100 Forms 1099-NEC", a line a file.
std::string WrittenText(const IrisOutputFiles& files, efile::IrisForm form, std::size_t forms) {
  std::string text;
  const char* kind = form == efile::IrisForm::kNec ? " 1099-NEC\n" : " 1099-MISC\n";
  for (std::size_t first = 0; first < forms; first += efile::kIrisFormsPerFile) {
    std::size_t held = std::min(efile::kIrisFormsPerFile, forms - first);
    text += "wrote " + files.FileName(form, first / efile::kIrisFormsPerFile + 1) + ": " + std::to_string(held) +
            (held == 1 ? " Form" : " Forms") + kind;
  }
  return text;
}

int WriteIrisFiles(const std::string& name, const std::string& prefix_option) {
  std::string prefix = prefix_option.empty() ? name : prefix_option;
  RefuseFileSetFile(name, prefix + "-NEC-1.csv");
  ProfileAndYear read = ReadProfileAndYear(name, filing::kIrisProfileKeys);
  MessageStream messages;
  PassScope scope(FiledRecords::kContractors);
  scope.unreadable = Unreadable::kEndsRun;
  CheckPass pass(name, *read.tax_year, read.profile, scope, messages);
  pass.Begin();
  IrisOutputFiles files(name, prefix);
  std::optional<efile::IrisWriter> writer;
  if (pass.Employer() && pass.CheckPassed()) {
    writer.emplace(*pass.Employer(), read.profile,
                   efile::IrisSources{pass.Names().employerFileName, pass.Names().contractorFileName}, files,
                   pass.Report());
  }
  // After the check's first error only the check goes on, to say every one.
  CheckAndWriteContractors(pass, writer ? &*writer : nullptr);
  pass.Finish();
  if (!pass.Sound() || !writer) {
    messages << pass.RefusalLine("the IRIS files") << '\n';
    return kExitDataErrors;
  }
  writer->Finish();
  std::vector<std::string> removed = files.Commit();
  messages.flush();
  std::size_t nec = writer->Forms(efile::IrisForm::kNec), misc = writer->Forms(efile::IrisForm::kMisc);
  std::cout << WrittenText(files, efile::IrisForm::kNec, nec) << WrittenText(files, efile::IrisForm::kMisc, misc);
  for (const std::string& file_name : removed) std::cout << "removed " << file_name << ", left by an earlier run\n";
  if (nec + misc == 0) std::cout << "no 1099 to file; nothing written\n";
  std::cout << filing::NecTotalsText(pass.Totals().nec) << filing::MiscTotalsText(pass.Totals().misc);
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
