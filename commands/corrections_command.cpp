// yearend corrections NAME [-o FILE]: the 1099 corrections since the last
// iris entry: the worksheet NAME-corrections.csv, printed too, and the IRIS
// CSVs of the new originals (NAME-NEC-C1.csv ...).

#include <CLI/CLI.hpp>
#include <iostream>

#include "commands/whole_set_check.h"
#include "commands/command_output.h"
#include "commands/command_list.h"
#include "commands/filed_inputs.h"
#include "filed/corrections_1099.h"
#include "filed/new_originals.h"
#include "commands/iris_output_files.h"
#include "files/output_set.h"

namespace commands {

namespace {

const filed::Entry* LastIrisEntry(const std::vector<filed::Entry>& entries) {
  for (std::size_t index = entries.size(); index-- > 0;) {
    if (entries[index].note.kind == filed::EntryKind::kIris) return &entries[index];
  }
  return nullptr;
}

int WriteCorrections(const std::string& name, const std::string& output_option) {
  std::vector<filed::Entry> entries = EntriesOf(name);
  const filed::Entry* iris = LastIrisEntry(entries);
  if (iris == nullptr) {
    std::cerr << filed::FiledFolderName(name) << ": error: no iris entry yet: the 1099s must be filed (and recorded "
              << "with yearend filed " << name << " iris) before they can be corrected; nothing written\n";
    return kExitDataErrors;
  }
  CheckedSet checked = CheckWholeSet(name, filing::kIrisProfileKeys, CheckedRecords::kContractors, std::cerr);
  constexpr std::string_view kWhat = "the 1099 corrections";
  if (!checked.errors.empty()) {
    std::cerr << RefusalLine(checked.errors, kWhat) << '\n';
    return kExitDataErrors;
  }
  filed::EntryRecords filed_records;
  try {
    filed_records = filed::RecordsOf(name, *iris);
  } catch (const filed::EntryFailure& failure) {
    throw CommandFailure(failure.what());
  }
  filed::Corrections1099 corrections = filed::CompareContractors(filed_records.set, checked.set);
  if (corrections.Empty()) {
    std::cout << "nothing to correct: every 1099 is as filed in " << iris->folder << "; nothing written\n";
    return kExitDone;
  }
  efile::IrisOutput originals = filed::NewOriginalFiles(corrections, checked.set, checked.profile);
  SayUnsaidNotes(checked, originals.notes, std::cerr);
  if (!originals.errors.empty()) return RefuseWriterErrors(originals.errors, kWhat, std::cerr);
  std::string worksheet = filed::WorksheetCsv(corrections);
  std::string file_name = output_option.empty() ? name + "-corrections.csv" : output_option;
  // The new originals replace those of an earlier run as one set, so
  // that no file of a larger earlier run is left to be uploaded.
  OutputRules rules(name);
  files::OutputSet original_files(".", IrisFileOf(name, "C"), CommandFileSteps());
  for (const efile::IrisFile& file : originals.files) {
    std::string original_name = name + "-" + file.name + ".csv";
    rules.Refuse(original_name);
    original_files.Add(original_name).Put(file.bytes);
  }
  WriteOutput(name, file_name, worksheet);
  std::vector<std::string> removed_originals = original_files.Commit();
  std::cout << worksheet;
  std::cout << "wrote " << file_name << ": " << corrections.lines.size()
            << (corrections.lines.size() == 1 ? " changed box" : " changed boxes") << " of "
            << corrections.corrected.size() << (corrections.corrected.size() == 1 ? " form" : " forms")
            << " to mark CORRECTED (yearend pdf " << name << " --corrected draws their Copy B)\n";
  for (const efile::IrisFile& file : originals.files) {
    std::cout << "wrote " << name << "-" << file.name << ".csv: " << file.forms
              << (file.forms == 1 ? " new original Form" : " new original Forms")
              << (file.form == efile::IrisForm::kNec ? " 1099-NEC" : " 1099-MISC") << '\n';
  }
  for (const std::string& removed : removed_originals) {
    std::cout << "removed " << removed << ", left by an earlier run\n";
  }
  return kExitDone;
}

}  // namespace

void AddCorrectionsCommand(CLI::App& app, CommandAction& action) {
  auto* command = app.add_subcommand("corrections", "Write the 1099 corrections since the 1099s were filed");
  auto name = std::make_shared<std::string>();
  auto output = std::make_shared<std::string>();
  command->add_option("NAME", *name, "The file set name")->required();
  command->add_option("-o,--output", *output, "The worksheet to write (default NAME-corrections.csv)");
  command->callback([&action, name, output] { action = [name, output] { return WriteCorrections(*name, *output); }; });
}

}  // namespace commands
