// yearend filed NAME efw2|unfiled|iris|w2c [--id TEXT]: records that the
// file written was filed, after making it again from the records and
// finding it the same byte for byte; yearend filed NAME lists the entries.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <iostream>

#include "commands/whole_set_check.h"
#include "commands/command_list.h"
#include "commands/filed_inputs.h"
#include "commands/filed_recording.h"
#include "efile/iris_writer.h"
#include "filed/correction_files.h"
#include "filed/entry_folder.h"
#include "files/comparing_sink.h"
#include "files/tee_sink.h"
#include "filed/sha256.h"

namespace commands {

namespace {

// One file of a filing: its name as the command that writes it names it,
// and how to write it again from the records kept in the new entry (false
// when the writer found a value the file cannot hold).
struct MadeFile {
  std::string name;
  std::function<bool(files::ByteSink&)> write;
};

// What the files of a filing are made from, kept while they are made.
struct Sources {
  filing::FileSet set;
  filing::Profile profile;
  filed::HeldW2s held;
  std::vector<int> unfiled;
  efile::IrisOutput iris;
  filed::W2cFile w2c;
};

bool WriteAllOf(const filing::FileSet& set, const filing::Profile& profile, files::ByteSink& sink) {
  KeptWriterReport report;
  efile::Efw2Writer writer(*efile::Efw2LayoutFor(profile.taxYear), *set.employer, profile,
                           {set.employerFileName, set.employeeFileName}, sink, report);
  for (std::size_t index = 0; index < set.employees.size(); ++index) {
    const data::EmployeeRecord& employee = set.employees[index];
    writer.AddEmployee(filing::MapEmployee(employee, *set.employer), employee, static_cast<int>(index + 1));
  }
  writer.Finish();
  return report.errors.empty();
}

// The files `kind` makes; none when it would write none, or refuses to
// (`refusal` then says why).
std::vector<MadeFile> FilesOfKind(filed::EntryKind kind, const std::string& name, const std::vector<filed::Entry>& entries,
                                  Sources& from, std::string& refusal) {
  std::vector<MadeFile> made;
  auto put = [](const std::string& bytes) {
    return [&bytes](files::ByteSink& sink) {
      sink.Put(bytes);
      return true;
    };
  };
  switch (kind) {
    case filed::EntryKind::kEfw2:
      made.push_back({name + ".efw2", [&from](files::ByteSink& sink) { return WriteAllOf(from.set, from.profile, sink); }});
      break;
    case filed::EntryKind::kUnfiled:
      from.held = HeldOf(name, entries);
      if (from.held.efw2 == nullptr) {
        refusal = filed::FiledFolderName(name) + ": error: no efw2 entry yet: record the EFW2 file first";
        break;
      }
      from.unfiled = filed::UnfiledRecords(from.held, from.set, from.profile);
      if (from.unfiled.empty()) break;
      made.push_back({name + "-unfiled.efw2", [&from](files::ByteSink& sink) {
                        KeptWriterReport report;
                        filed::WriteUnfiledEfw2(from.unfiled, from.set, from.profile, sink, report);
                        return report.errors.empty();
                      }});
      break;
    case filed::EntryKind::kIris:
      from.iris = efile::WriteIris(from.set, from.profile);
      for (const efile::IrisFile& file : from.iris.files) made.push_back({name + "-" + file.name + ".csv", put(file.bytes)});
      break;
    case filed::EntryKind::kW2c:
      from.held = HeldOf(name, entries);
      from.w2c = filed::WriteW2cFile(from.held, from.set, from.profile);
      if (!from.w2c.refusals.empty()) {
        refusal = from.w2c.refusals.front();
        break;
      }
      if (!from.w2c.bytes.empty()) made.push_back({name + ".efw2c", put(from.w2c.bytes)});
      break;
  }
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

// Makes `made` again into the entry's copy while comparing it with the
// file of its name in the folder and digesting it; its SHA-256, or empty
// when it differs (the reason on `messages`, the copy given up).
std::string SameFileDigest(const MadeFile& made, const std::string& command, filed::NewEntry& entry,
                           std::ostream& messages) {
  files::ComparingSink compare(made.name);
  filed::Sha256Sink sha;
  std::unique_ptr<files::OutputFile> copy = entry.OpenFile(std::filesystem::path(made.name).filename().string());
  files::TeeSink tee{&compare, &sha, copy.get()};
  if (!made.write(tee)) {
    messages << made.name << ": error: the records now hold values the file cannot hold (" << command
             << " says which)\n";
    return {};
  }
  if (compare.Same()) {
    copy->Commit();
    return sha.HexDigest();
  }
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

// `text` with its control characters shown as '?', for a terminal.
std::string Shown(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return text;
}

}  // namespace

int RecordFiling(const FiledOptions& options, const filed::Clock& clock) {
  filed::EntryKind kind = *filed::KindNamed(options.kind);
  const std::string& name = options.name;
  std::vector<filed::Entry> entries = EntriesOf(name);
  bool contractors = kind == filed::EntryKind::kIris;
  CheckedSet checked =
      CheckWholeSet(name, contractors ? std::span<const std::string_view>(filing::kIrisProfileKeys)
                                      : std::span<const std::string_view>(filing::kEfw2ProfileKeys),
                    contractors ? CheckedRecords::kContractors : CheckedRecords::kEmployees, std::cerr);
  if (!checked.errors.empty()) {
    std::cerr << RefusalLine(checked.errors, "the record of the filing") << '\n';
    return kExitDataErrors;
  }
  try {
    // The files are made again from the copies the entry keeps, so that
    // what is kept is what was compared.
    filed::NewEntry entry(name);
    for (const std::string& file : {name + ".MPR", name + ".MPE", name + ".CTR", filing::ProfileFileName(name)}) {
      entry.CopyIn(file);
    }
    Sources from;
    from.set = filing::ReadFileSet(entry.CopiedSet());
    from.profile = filing::ReadProfile(entry.CopiedSet() + ".toml", {});
    std::string refusal;
    std::vector<MadeFile> made = FilesOfKind(kind, name, entries, from, refusal);
    std::string command = CommandOf(kind, name);
    if (!refusal.empty()) {
      std::cerr << refusal << "\nyearend: nothing recorded\n";
      return kExitDataErrors;
    }
    if (made.empty()) {
      std::cerr << "yearend: " << command << " writes no file from the records now: nothing to record\n";
      return kExitDataErrors;
    }
    filed::EntryNote note{kind, from.profile.taxYear, filed::LocalDateTime(clock.Now()), options.id, {}};
    for (const MadeFile& file : made) {
      std::string digest = SameFileDigest(file, command, entry, std::cerr);
      if (digest.empty()) {
        std::cerr << "yearend: nothing recorded\n";
        return kExitDataErrors;
      }
      note.files.push_back({file.name, digest});
      for (const filed::Entry& earlier : entries) {
        for (const filed::FiledFile& kept : earlier.note.files) {
          if (kept.sha256 == digest) {
            std::cerr << file.name << ": warning: the same file as the one recorded in " << earlier.folder
                      << "; recorded again (a second upload of it)\n";
          }
        }
      }
    }
    filed::Entry kept = entry.Keep(note);
    std::cout << "recorded " << kept.folder << ": " << options.kind << ", tax year " << note.tax_year << ", "
              << note.recorded << (note.id.empty() ? "" : ", id " + Shown(note.id)) << '\n';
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
    if (!entry.note.id.empty()) std::cout << "  id " << Shown(entry.note.id);
    std::cout << '\n';
    for (const filed::FiledFile& file : entry.note.files) {
      std::cout << "  " << Shown(file.name) << "  SHA-256 " << Shown(file.sha256) << '\n';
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
