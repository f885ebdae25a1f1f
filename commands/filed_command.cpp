// yearend filed NAME efw2|unfiled|iris|w2c [--id TEXT]: records that the
// file written was filed, after making it again from the records and
// finding it the same byte for byte; yearend filed NAME lists the entries.

#include <CLI/CLI.hpp>
#include <iostream>

#include "commands/check_first.h"
#include "commands/command_list.h"
#include "commands/filed_inputs.h"
#include "commands/filed_recording.h"
#include "efile/iris_writer.h"
#include "filed/correction_files.h"
#include "filed/entry_folder.h"
#include "files/comparing_sink.h"
#include "filed/sha256.h"

namespace commands {

namespace {

struct MadeFile {
  std::string name;
  std::string bytes;
};

// The files `kind` makes from the records kept in the new entry, as the
// command that writes them names them; empty when it would write none, or
// refuses to (`refusal` then says why).
std::vector<MadeFile> FilesOfKind(filed::EntryKind kind, const std::string& name, const std::vector<filed::Entry>& entries,
                                  const filing::FileSet& set, const filing::Profile& profile, std::string& refusal) {
  std::vector<MadeFile> made;
  switch (kind) {
    case filed::EntryKind::kEfw2:
      made.push_back({name + ".efw2", efile::WriteEfw2(set, profile).bytes});
      break;
    case filed::EntryKind::kUnfiled: {
      filed::HeldW2s held = HeldOf(name, entries);
      if (held.efw2 == nullptr) {
        refusal = filed::FiledFolderName(name) + ": error: no efw2 entry yet: record the EFW2 file first";
        break;
      }
      made.push_back({name + "-unfiled.efw2", filed::WriteUnfiledEfw2(held, set, profile).output.bytes});
      break;
    }
    case filed::EntryKind::kIris:
      for (const efile::IrisFile& file : efile::WriteIris(set, profile).files) {
        made.push_back({name + "-" + file.name + ".csv", file.bytes});
      }
      break;
    case filed::EntryKind::kW2c: {
      filed::HeldW2s held = HeldOf(name, entries);
      filed::W2cFile file = filed::WriteW2cFile(held, set, profile);
      if (!file.refusals.empty()) {
        refusal = file.refusals.front();
        break;
      }
      made.push_back({name + ".efw2c", file.bytes});
      break;
    }
  }
  std::erase_if(made, [](const MadeFile& file) { return file.bytes.empty(); });
  return made;
}

std::string CommandOf(filed::EntryKind kind, const std::string& name) {
  switch (kind) {
    case filed::EntryKind::kEfw2:
      return "yearend efw2 " + name;
    case filed::EntryKind::kUnfiled:
      return "yearend efw2 " + name + " --unfiled";
    case filed::EntryKind::kIris:
      return "yearend iris " + name;
    case filed::EntryKind::kW2c:
      break;
  }
  return "yearend w2c " + name;
}

// Compares `made` with the file of its name in the folder; its SHA-256,
// or empty when it differs (the reason on `messages`).
std::string SameFileDigest(const MadeFile& made, const std::string& command, std::ostream& messages) {
  files::ComparingSink compare(made.name);
  filed::Sha256 sha;
  compare.Put(made.bytes);
  sha.Add(made.bytes);
  if (compare.Same()) return sha.HexDigest();
  if (!compare.ReadError().empty()) {
    messages << made.name << ": error: " << compare.ReadError() << ": write it with " << command
             << ", file it, then record it\n";
  } else {
    messages << made.name << ": error: not the file " << command << " writes from the records now (they differ from byte "
             << compare.FirstDifference() + 1 << "): the records changed since it was written; write it again, file "
                                                 "that one, then record it\n";
  }
  return {};
}

}  // namespace

int RecordFiling(const FiledOptions& options, const filed::Clock& clock) {
  filed::EntryKind kind = *filed::KindNamed(options.kind);
  const std::string& name = options.name;
  std::vector<filed::Entry> entries = EntriesOf(name);
  bool contractors = kind == filed::EntryKind::kIris;
  try {
    filed::NewEntry entry(name);
    for (const std::string& file : {name + ".MPR", name + ".MPE", name + ".CTR", filing::ProfileFileName(name)}) {
      entry.CopyIn(file);
    }
    CheckedFileSet checked =
        CheckFirst(name, contractors ? std::span<const std::string_view>(filing::kIrisProfileKeys)
                                     : std::span<const std::string_view>(filing::kEfw2ProfileKeys),
                   contractors ? FiledRecords::kContractors : FiledRecords::kEmployees, std::cerr);
    if (!checked.errors.empty()) {
      std::cerr << RefusalLine(checked.errors, "the record of the filing") << '\n';
      return kExitDataErrors;
    }
    filing::FileSet copied = filing::ReadFileSet(entry.CopiedSet());
    filing::Profile profile = filing::ReadProfile(entry.CopiedSet() + ".toml", {});
    std::string refusal;
    std::vector<MadeFile> made = FilesOfKind(kind, name, entries, copied, profile, refusal);
    std::string command = CommandOf(kind, name);
    if (!refusal.empty()) {
      std::cerr << refusal << "\nyearend: nothing recorded\n";
      return kExitDataErrors;
    }
    if (made.empty()) {
      std::cerr << "yearend: " << command << " writes no file from the records now: nothing to record\n";
      return kExitDataErrors;
    }
    filed::EntryNote note{kind, profile.taxYear, filed::LocalDateTime(clock.Now()), options.id, {}};
    for (const MadeFile& file : made) {
      std::string digest = SameFileDigest(file, command, std::cerr);
      if (digest.empty()) {
        std::cerr << "yearend: nothing recorded\n";
        return kExitDataErrors;
      }
      note.files.push_back({file.name, digest});
    }
    for (const MadeFile& file : made) entry.Write(file.name, file.bytes);
    filed::Entry kept = entry.Keep(note);
    std::cout << "recorded " << kept.folder << ": " << options.kind << ", tax year " << note.tax_year << ", "
              << note.recorded << (note.id.empty() ? "" : ", id " + note.id) << '\n';
    for (const filed::FiledFile& file : note.files) std::cout << "  " << file.name << "  SHA-256 " << file.sha256 << '\n';
  } catch (const filed::EntryFailure& failure) {
    throw CommandFailure(failure.what());
  } catch (const filing::ProfileError& error) {
    throw CommandFailure(error.what());
  }
  return kExitDone;
}

int ListFilings(const std::string& name) {
  std::vector<filed::Entry> entries = EntriesOf(name);
  if (entries.empty()) {
    std::cout << filed::FiledFolderName(name) << ": nothing recorded as filed yet\n";
    return kExitDone;
  }
  for (const filed::Entry& entry : entries) {
    std::cout << entry.folder << "  " << entry.note.recorded << "  tax year " << entry.note.tax_year;
    if (!entry.note.id.empty()) std::cout << "  id " << entry.note.id;
    std::cout << '\n';
    for (const filed::FiledFile& file : entry.note.files) {
      std::cout << "  " << file.name << "  SHA-256 " << file.sha256 << '\n';
    }
  }
  return kExitDone;
}

void AddFiledCommand(CLI::App& app, CommandAction& action) {
  auto* command = app.add_subcommand("filed", "Record that the file written was filed, or list what has been filed");
  auto options = std::make_shared<FiledOptions>();
  command->add_option("NAME", options->name, "The file set name")->required();
  command->add_option("KIND", options->kind, "What was filed: efw2, unfiled, iris or w2c (none: list the entries)")
      ->check(CLI::IsMember({"efw2", "unfiled", "iris", "w2c"}));
  command->add_option("--id", options->id, "The filing's identifier: BSO's WFID or IRIS's receipt ID");
  command->callback([&action, options] {
    action = [options] {
      return options->kind.empty() ? ListFilings(options->name) : RecordFiling(*options, filed::SystemClock());
    };
  });
}

}  // namespace commands
