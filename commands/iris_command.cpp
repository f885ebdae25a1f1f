// yearend iris NAME [-o PREFIX]: the CSV files of the 1099-NEC and
// 1099-MISC for the IRS's IRIS portal, after the check.

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>

#include "commands/check_first.h"
#include "commands/command_list.h"
#include "commands/command_output.h"
#include "efile/iris_writer.h"
#include "files/output_set.h"
#include "files/record_file.h"
#include "filing/totals.h"

namespace commands {

namespace {

// The names of the IRIS files of `prefix` in its folder, of any run:
// PREFIX-NEC-N.csv and PREFIX-MISC-N.csv.
std::function<bool(std::string_view)> IrisFileOf(const std::string& prefix) {
  auto slash = prefix.rfind('/');
  std::string base = slash == std::string::npos ? prefix : prefix.substr(slash + 1);
  return [base](std::string_view file_name) {
    for (std::string_view form : {"-NEC-", "-MISC-"}) {
      std::string start = base + std::string(form);
      if (!file_name.starts_with(start) || !file_name.ends_with(".csv")) continue;
      std::string_view number = file_name.substr(start.size(), file_name.size() - start.size() - 4);
      if (!number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos) return true;
    }
    return false;
  };
}

int WriteIrisFiles(const std::string& name, const std::string& prefix_option) {
  std::string prefix = prefix_option.empty() ? name : prefix_option;
  RefuseFileSetFile(name, prefix + "-NEC-1.csv");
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
  files::OutputSet set(files::DirectoryPart(prefix), IrisFileOf(prefix), CommandFileSteps());
  std::vector<std::string> wrote;
  for (const efile::IrisFile& file : output.files) {
    std::string file_name = prefix + "-" + file.name + ".csv";
    RefuseFileSetFile(name, file_name);
    set.Add(file_name).Put(file.bytes);
    wrote.push_back("wrote " + file_name + ": " + std::to_string(file.forms) +
                    (file.form == efile::IrisForm::kNec ? " Forms 1099-NEC" : " Forms 1099-MISC"));
  }
  std::vector<std::string> removed = set.Commit();
  for (const std::string& line : wrote) std::cout << line << '\n';
  for (const std::string& file_name : removed) std::cout << "removed " << file_name << ", left by an earlier run\n";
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
