// yearend efw2 NAME [-o FILE]: the SSA's EFW2 file of the W-2s, written in
// one pass as each employee is checked, and kept only when the check and
// the writer found no error; yearend efw2 NAME --state XX: a state's;
// --unfiled only the employees no filing holds yet; yearend efw2 NAME
// --explain [FILE] reads an EFW2 or EFW2C file back, field by field.

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <iostream>

#include "commands/check_first.h"
#include "commands/command_list.h"
#include "commands/command_output.h"
#include "commands/efw2_blocks.h"
#include "commands/efw2_state.h"
#include "commands/message_stream.h"
#include "efile/efw2_explain.h"
#include "efile/efw2_reader.h"
#include "efile/efw2_writer.h"
#include "efile/efw2c_reader.h"
#include "commands/unfiled_efw2.h"
#include "efile/state_w2.h"
#include "files/read_only_file.h"

namespace commands {

namespace {

struct Efw2Options {
  std::string name;
  std::string output;
  std::string state;
  bool explain = false;
  bool unfiled = false;
  std::string explained;
};

std::string WrittenText(const std::string& file_name, const efile::Efw2Summary& summary) {
  std::string text = "wrote " + file_name + ": RA, RE, " + std::to_string(summary.rw_count) +
                     " RW, " + std::to_string(summary.ro_count) + " RO, RT" +
                     (summary.ro_count > 0 ? ", RU" : "") + ", RF\n";
  text += "RT totals as on the W-3:\n";
  return text + filing::W3TotalsText(efile::W3TotalsOf(summary));
}

constexpr std::string_view kEfw2File = "the EFW2 file";

int WriteEfw2File(const Efw2Options& options) {
  std::string file_name = options.output.empty() ? options.name + ".efw2" : options.output;
  RefuseFileSetFile(options.name, file_name);
  ProfileAndYear read = ReadProfileAndYear(options.name, filing::kEfw2ProfileKeys);
  const efile::Efw2Layout& layout = *efile::Efw2LayoutFor(read.profile.taxYear);
  MessageStream messages;
  PassScope scope(FiledRecords::kEmployees);
  scope.unreadable = Unreadable::kEndsRun;
  CheckPass pass(options.name, *read.tax_year, read.profile, scope, messages);
  pass.Begin();
  std::unique_ptr<files::OutputFile> output = OpenOutput(options.name, file_name);
  std::optional<efile::Efw2Writer> writer;
  if (pass.Employer() && pass.CheckPassed()) {
    writer.emplace(layout, *pass.Employer(), read.profile,
                   efile::Efw2Sources{pass.Names().employerFileName, pass.Names().employeeFileName}, *output,
                   pass.Report());
  }
  // After the check's first error only the check goes on, to say every one.
  int employees = CheckAndWriteEmployees(pass, layout, writer ? &*writer : nullptr);
  pass.Finish();
  if (pass.Sound() && employees == 0) {
    pass.Error(pass.Names().employeeFileName + ": error: no employee records, no W-2 to file",
               {pass.Names().employeeFileName, 0});
  }
  if (!pass.Sound() || !writer) {
    messages << pass.RefusalLine(kEfw2File) << '\n';
    return kExitDataErrors;
  }
  const efile::Efw2Summary& summary = writer->Finish();
  output->Commit();
  messages.flush();
  std::cout << WrittenText(file_name, summary);
  return kExitDone;
}

int ExplainEfw2File(const Efw2Options& options) {
  std::string file_name = !options.explained.empty() ? options.explained
                          : options.state.empty()    ? options.name + ".efw2"
                                                     : StateEfw2FileName(options.name, options.state);
  files::FileContents file = files::ReadWholeFileReadOnly(file_name);
  if (!file.found) throw CommandFailure(file_name + ": cannot be read: " + std::strerror(ENOENT));
  if (file.error != 0) throw CommandFailure(file_name + ": cannot be read: " + std::strerror(file.error));
  std::string text(file.bytes.begin(), file.bytes.end());
  bool correction = efile::LooksLikeEfw2c(text);
  try {
    std::cout << (correction ? efile::ExplainEfw2c(efile::ReadEfw2c(text)) : efile::ExplainEfw2(efile::ReadEfw2(text)));
  } catch (const efile::Efw2Damage& damage) {
    throw CommandFailure(file_name + (correction ? ": not a sound EFW2C file: " : ": not a sound EFW2 file: ") +
                         damage.what());
  }
  return kExitDone;
}

}  // namespace

void AddEfw2Command(CLI::App& app, CommandAction& action) {
  auto* command = app.add_subcommand("efw2", "Write the SSA's EFW2 file of the W-2s, or explain one");
  auto options = std::make_shared<Efw2Options>();
  command->add_option("NAME", options->name, "The file set name")->required();
  auto* output = command->add_option("-o,--output", options->output,
                                     "The file to write (default NAME.efw2, with --state NAME-XX.efw2)");
  auto* state = command->add_option("--state", options->state,
                      "A state's W-2 file of the employees whose StateName is XX (" +
                          std::string(efile::StateW2List()) + ")");
  auto* explain = command->add_flag("--explain", options->explain,
                                    "Read an EFW2 file back and print each record's fields");
  command->add_option("FILE", options->explained,
                      "With --explain: the EFW2 or EFW2C file to read (default NAME.efw2, with --state NAME-XX.efw2)")
      ->needs(explain);
  output->excludes(explain);
  command->add_flag("--unfiled", options->unfiled,
                    "Only the employees no filing recorded in NAME.filed/ holds (default NAME-unfiled.efw2)")
      ->excludes(explain)
      ->excludes(state);
  command->callback([&action, options] {
    action = [options] {
      if (options->explain) return ExplainEfw2File(*options);
      if (options->unfiled) return WriteUnfiledEfw2File(options->name, options->output);
      return options->state.empty() ? WriteEfw2File(*options)
                                    : WriteStateEfw2File(options->name, options->state, options->output);
    };
  });
}

}  // namespace commands
