// yearend import NAME employees|contractors FILE.csv [--replace]

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <iostream>

#include "commands/command_list.h"
#include "data/program.h"
#include "files/file_replace.h"
#include "files/file_set_lock.h"
#include "transfer/csv_import.h"
#include "transfer/whole_file.h"

namespace commands {

namespace {

struct ImportOptions {
  std::string fileSetName;
  std::string which;
  std::string csvFile;
  bool replace = false;
};

void TakeLock(files::FileSetLock& lock, const std::string& fileSetName) {
  switch (lock.TryAcquire(fileSetName)) {
    case files::FileSetLock::Result::Acquired:
      return;
    case files::FileSetLock::Result::HeldElsewhere:
      throw CommandFailure("file set " + fileSetName + " is in use by another operator (" +
                           files::LockFileName(fileSetName) + " is locked); nothing was imported");
    case files::FileSetLock::Result::Failed:
      throw CommandFailure(files::LockFileName(fileSetName) + ": cannot be locked: " + std::strerror(lock.Errno()));
  }
}

int RunImport(const ImportOptions& options) {
  bool employees = options.which == "employees";
  const transfer::RecordLayout& layout = employees ? transfer::EmployeeLayout() : transfer::ContractorLayout();
  std::string dataFile = options.fileSetName + (employees ? data::kEmployeeFileSuffix : data::kContractorFileSuffix);
  files::FileSetLock lock;
  TakeLock(lock, options.fileSetName);

  transfer::FileBytes csv = transfer::ReadWholeFile(options.csvFile);
  if (!csv.bytes) throw CommandFailure(transfer::ReadFailure(options.csvFile, csv.errnoValue));
  std::string_view text(reinterpret_cast<const char*>(csv.bytes->data()), csv.bytes->size());
  transfer::ImportedRecords imported = transfer::ImportRecords(layout, text, options.csvFile);
  for (const std::string& error : imported.errors) std::cerr << error << '\n';
  if (!imported.errors.empty()) {
    std::cerr << "yearend: nothing was imported into " << dataFile << '\n';
    return kExitDataErrors;
  }

  transfer::FileBytes old = transfer::ReadWholeFile(dataFile);
  bool hadFile = old.bytes.has_value();
  if (!hadFile && old.errnoValue != ENOENT) throw CommandFailure(transfer::ReadFailure(dataFile, old.errnoValue));
  std::vector<std::uint8_t> oldBytes = old.bytes.value_or(std::vector<std::uint8_t>());
  if (!options.replace && oldBytes.size() % layout.recordSize != 0) {
    std::cerr << dataFile << ": ends in a partial record of " << oldBytes.size() % layout.recordSize
              << " bytes; nothing was appended (--replace writes the file anew)\n";
    return kExitDataErrors;
  }
  files::FileSteps steps;
  transfer::StoreImported(dataFile, hadFile, oldBytes, imported.bytes, options.replace, steps);
  std::cout << (options.replace ? "replaced " : "appended ") << imported.count
            << (imported.count == 1 ? " record" : " records") << (options.replace ? " as " : " to ") << dataFile;
  if (hadFile) std::cout << " (the previous file kept as " << transfer::BackupName(dataFile) << ")";
  std::cout << '\n';
  return kExitDone;
}

}  // namespace

void AddImportCommand(CLI::App& app, CommandAction& action) {
  auto options = std::make_shared<ImportOptions>();
  CLI::App* command =
      app.add_subcommand("import", "Add the rows of a CSV file to the employees or contractors of NAME");
  command->add_option("NAME", options->fileSetName, "The file set name")->required();
  command->add_option("WHICH", options->which, "employees or contractors")
      ->required()
      ->check(CLI::IsMember({"employees", "contractors"}));
  command->add_option("FILE", options->csvFile, "The CSV file to read")->required();
  command->add_flag("--replace", options->replace,
                    "Make the data file exactly the rows (the previous file is kept as .bak)");
  command->callback([options, &action] { action = [options] { return RunImport(*options); }; });
}

}  // namespace commands
