// yearend import NAME employees|contractors FILE.csv [--replace] [--allow-repeats]

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>

#include "commands/command_list.h"
#include "commands/command_output.h"
#include "data/program.h"
#include "files/file_set_lock.h"
#include "files/record_file.h"
#include "files/scratch_file.h"
#include "transfer/data_file_import.h"

namespace commands {

namespace {

struct ImportOptions {
  std::string fileSetName;
  std::string which;
  std::string csvFile;
  bool replace = false;
  bool allowRepeats = false;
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

// The CSV, open for reading ("-": standard input).
struct CsvInput {
  int fd = -1;
  bool ours = false;
  ~CsvInput() {
    if (ours) close(fd);
  }
};

void OpenCsv(const std::string& name, CsvInput& input) {
  if (name == "-") {
    input.fd = STDIN_FILENO;
    return;
  }
  input.fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (input.fd < 0) throw CommandFailure(name + ": cannot be read: " + std::strerror(errno));
  input.ours = true;
  struct stat info;
  if (fstat(input.fd, &info) == 0 && S_ISDIR(info.st_mode)) throw CommandFailure(name + ": is a folder, not a CSV file");
}

bool IsRegularFile(int fd) {
  struct stat info;
  return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

std::string RecordsText(std::size_t count) { return std::to_string(count) + (count == 1 ? " record" : " records"); }

int RunImport(const ImportOptions& options) {
  bool employees = options.which == "employees";
  transfer::ImportRequest request{employees ? transfer::EmployeeLayout() : transfer::ContractorLayout(),
                                  options.fileSetName + (employees ? data::kEmployeeFileSuffix : data::kContractorFileSuffix),
                                  options.csvFile == "-" ? std::string("standard input") : options.csvFile,
                                  options.replace, options.allowRepeats};
  CsvInput input;
  OpenCsv(options.csvFile, input);
  // A pipe is read to its end before the lock is taken, so that a writer
  // that never ends cannot keep the file set locked.
  std::optional<files::ScratchFile> spooled;
  int csvFd = input.fd;
  if (!IsRegularFile(input.fd)) {
    spooled.emplace(files::DirectoryPart(request.dataFile));
    spooled->TakeAll(input.fd, request.sourceName);
    csvFd = spooled->Rewound();
  }
  files::FileSetLock lock;
  TakeLock(lock, options.fileSetName);

  transfer::ImportOutcome outcome = transfer::ImportIntoDataFile(
      request, csvFd, [](const std::string& message) { std::cerr << message << '\n'; }, CommandFileSteps());
  using Result = transfer::ImportOutcome::Result;
  if (outcome.result == Result::Refused) {
    if (outcome.repeats > 0) {
      std::cerr << "yearend: " << outcome.repeats << (outcome.repeats == 1 ? " row is" : " rows are")
                << " the same as records " << request.dataFile
                << " holds already (an import run twice?); --allow-repeats adds them all the same\n";
    }
    std::cerr << "yearend: nothing was imported into " << request.dataFile << '\n';
    return kExitDataErrors;
  }
  if (outcome.result == Result::Unchanged) {
    std::cout << request.dataFile << " unchanged: "
              << (outcome.rows == 0 ? request.sourceName + " holds no rows"
                                    : "it holds exactly these " + RecordsText(outcome.rows) + " already")
              << '\n';
    return kExitDone;
  }
  std::cout << (options.replace ? "replaced " : "appended ") << RecordsText(outcome.rows)
            << (options.replace ? " as " : " to ") << request.dataFile;
  if (outcome.backedUp) std::cout << " (the previous file kept as " << transfer::BackupName(request.dataFile) << ")";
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
  command->add_option("FILE", options->csvFile, "The CSV file to read (- for standard input)")->required();
  command->add_flag("--replace", options->replace,
                    "Make the data file exactly the rows (the previous file is kept as .bak)");
  command->add_flag("--allow-repeats", options->allowRepeats,
                    "Append rows even when they are the same as records stored already (without it such a "
                    "row is an error, as when an import is run twice)");
  command->callback([options, &action] { action = [options] { return RunImport(*options); }; });
}

}  // namespace commands
