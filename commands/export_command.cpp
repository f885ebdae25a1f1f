// yearend export NAME employees|contractors|employer [-o FILE.csv]

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

#include "commands/command_list.h"
#include "commands/command_output.h"
#include "data/program.h"
#include "transfer/csv_export.h"
#include "transfer/whole_file.h"

namespace commands {

namespace {

struct ExportOptions {
  std::string fileSetName;
  std::string which;
  std::string output;
};

struct ExportSource {
  const transfer::RecordLayout& layout;
  const char* suffix;
};

ExportSource SourceOf(const std::string& which) {
  if (which == "employees") return {transfer::EmployeeLayout(), data::kEmployeeFileSuffix};
  if (which == "contractors") return {transfer::ContractorLayout(), data::kContractorFileSuffix};
  return {transfer::EmployerLayout(), data::kEmployerFileSuffix};
}

int RunExport(const ExportOptions& options) {
  ExportSource source = SourceOf(options.which);
  bool toStandardOutput = options.output.empty() || options.output == "-";
  if (!toStandardOutput) RefuseFileSetFile(options.fileSetName, options.output);
  std::string dataFile = options.fileSetName + source.suffix;
  transfer::FileBytes file = transfer::ReadWholeFile(dataFile);
  if (!file.bytes) throw CommandFailure(transfer::ReadFailure(dataFile, file.errnoValue));
  std::size_t partial = file.bytes->size() % source.layout.recordSize;
  if (partial != 0) {
    std::cerr << "yearend: " << dataFile << ": ends in a partial record of " << partial
              << " bytes, which is left out\n";
  }
  std::string csv = transfer::ExportRecords(source.layout, *file.bytes);
  std::size_t count = file.bytes->size() / source.layout.recordSize;
  if (toStandardOutput) {
    std::cout << csv << std::flush;
    if (!std::cout) throw CommandFailure("standard output: cannot be written");
    return kExitDone;
  }
  WriteOutput(options.fileSetName, options.output, csv);
  std::cout << "wrote " << count << (count == 1 ? " record" : " records") << " of " << dataFile << " to "
            << options.output << '\n';
  return kExitDone;
}

}  // namespace

void AddExportCommand(CLI::App& app, CommandAction& action) {
  auto options = std::make_shared<ExportOptions>();
  CLI::App* command = app.add_subcommand("export", "Write the employees, contractors or employer of NAME as CSV");
  command->add_option("NAME", options->fileSetName, "The file set name")->required();
  command->add_option("WHICH", options->which, "employees, contractors or employer")
      ->required()
      ->check(CLI::IsMember({"employees", "contractors", "employer"}));
  command->add_option("-o,--output", options->output, "The CSV file to write (default: standard output)");
  command->callback([options, &action] { action = [options] { return RunExport(*options); }; });
}

}  // namespace commands
