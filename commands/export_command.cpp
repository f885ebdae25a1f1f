// yearend export NAME employees|contractors|employer [-o FILE.csv]

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <iostream>
#include <memory>

#include "commands/command_list.h"
#include "commands/command_output.h"
#include "data/program.h"
#include "files/descriptor_sink.h"
#include "transfer/data_file_export.h"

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

void SayPartial(const std::string& dataFile, const transfer::ExportOutcome& outcome) {
  if (outcome.partialBytes == 0) return;
  std::cerr << "yearend: " << dataFile << ": ends in a partial record of " << outcome.partialBytes
            << " bytes, which is left out\n";
}

int RunExport(const ExportOptions& options) {
  ExportSource source = SourceOf(options.which);
  std::string dataFile = options.fileSetName + source.suffix;
  auto warn = [](const std::string& message) { std::cerr << message << '\n'; };
  if (options.output.empty() || options.output == "-") {
    files::DescriptorSink out(STDOUT_FILENO, "standard output");
    SayPartial(dataFile, transfer::ExportDataFile(source.layout, dataFile, out, warn));
    out.Flush();
    return kExitDone;
  }
  std::unique_ptr<files::OutputFile> out = OpenOutput(options.fileSetName, options.output);
  transfer::ExportOutcome outcome = transfer::ExportDataFile(source.layout, dataFile, *out, warn);
  out->Commit();
  SayPartial(dataFile, outcome);
  std::cout << "wrote " << outcome.records << (outcome.records == 1 ? " record" : " records") << " of " << dataFile
            << " to " << options.output << '\n';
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
  command->add_option("-o,--output", options->output,
                      "The CSV file to write (default, or -: standard output, the way to write into a pipe)");
  command->callback([options, &action] { action = [options] { return RunExport(*options); }; });
}

}  // namespace commands
