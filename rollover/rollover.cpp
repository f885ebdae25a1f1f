#include "rollover/rollover.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "data/program.h"
#include "files/file_set_lock.h"
#include "files/new_files.h"
#include "files/output_file.h"
#include "filing/profile.h"
#include "filing/record_stream.h"
#include "filing/tax_year.h"
#include "rollover/next_year_records.h"
#include "rollover/profile_copy.h"

namespace rollover {

namespace {

// A refusal: the exit code and its message.
struct Refusal {
  int exitCode;
  std::string message;
};

std::string Count(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The text of the profile; empty when there is none.
std::optional<std::string> ProfileText(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    if (errno == ENOENT) return std::nullopt;
    throw Refusal{2, fileName + ": cannot be read: " + std::strerror(errno)};
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw Refusal{2, fileName + ": cannot be read"};
  return text.str();
}

int NewYear(const RolloverRequest& request, const std::optional<std::string>& profile, const std::string& profileName) {
  std::optional<int> current = profile ? ProfileTaxYear(*profile) : std::nullopt;
  if (request.year == 0 && !profile) {
    throw Refusal{2, profileName + ": no such file; --year YYYY gives the new file set's tax year"};
  }
  if (request.year == 0 && !current) {
    throw Refusal{2, profileName + ": no tax_year to go on from; --year YYYY gives the new one"};
  }
  int year = request.year == 0 ? *current + 1 : request.year;
  if (year < 1000 || year > 9999) throw Refusal{2, "--year " + std::to_string(year) + ": not a year"};
  if (current && year <= *current) {
    throw Refusal{2, "--year " + std::to_string(year) + " is not after " + profileName + "'s tax year " +
                         std::to_string(*current)};
  }
  return year;
}

void TakeLock(files::FileSetLock& lock, const std::string& name) {
  switch (lock.TryAcquire(name)) {
    case files::FileSetLock::Result::Acquired:
      return;
    case files::FileSetLock::Result::HeldElsewhere:
      throw Refusal{2, "file set " + name + " is in use by another operator (" + files::LockFileName(name) +
                           " is locked)"};
    case files::FileSetLock::Result::Failed:
      throw Refusal{2, files::LockFileName(name) + ": cannot be locked: " + std::strerror(lock.Errno())};
  }
}

// Removes NEWNAME's lock file when this run made it and made nothing else.
class NewLockFile {
 public:
  explicit NewLockFile(std::string name) : name_(std::move(name)), existed_(access(name_.c_str(), F_OK) == 0) {}
  ~NewLockFile() {
    if (!existed_ && !kept_) unlink(name_.c_str());
  }
  void Keep() { kept_ = true; }

 private:
  std::string name_;
  bool existed_;
  bool kept_ = false;
};

void RefuseExistingFiles(const std::string& newName) {
  std::error_code error;
  std::vector<std::string> existing;
  for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
    std::string file = entry.path().filename().string();
    if (file.rfind(newName + ".", 0) == 0 && file != files::LockFileName(newName)) existing.push_back(file);
  }
  if (error) throw Refusal{2, ".: cannot be read: " + error.message()};
  if (existing.empty()) return;
  std::sort(existing.begin(), existing.end());
  std::string list;
  for (std::size_t i = 0; i < existing.size(); ++i) {
    list += (i == 0 ? "" : i + 1 == existing.size() ? " and " : ", ") + existing[i];
  }
  throw Refusal{2, list + (existing.size() == 1 ? " exists" : " exist") + ": the rollover makes a new file set only"};
}

// Refuses a set none of whose data files exists.
void RefuseMissingSet(const std::string& name) {
  for (const char* suffix : {data::kEmployerFileSuffix, data::kEmployeeFileSuffix, data::kContractorFileSuffix}) {
    if (access((name + suffix).c_str(), F_OK) == 0) return;
  }
  throw Refusal{2, "no file set " + name + ": none of " + name + data::kEmployerFileSuffix + ", " + name +
                       data::kEmployeeFileSuffix + ", " + name + data::kContractorFileSuffix + " exists"};
}

// Ends the run's plan for damage the stream met: an unreadable file (2), a
// partial record at the end (1).
void RefuseDamage(const std::vector<filing::FileDamage>& damage) {
  for (const filing::FileDamage& each : damage) {
    if (each.kind == filing::FileDamage::Kind::Missing) continue;
    int code = each.kind == filing::FileDamage::Kind::Unreadable ? 2 : 1;
    throw Refusal{code, filing::DamageText(each) + ": correct it (yearend review, or import --replace) first"};
  }
}

struct Copied {
  std::unique_ptr<files::OutputFile> file;
  int kept = 0, left = 0;
};

// The records of `from` for next year into the new file `to`; no file when
// `from` does not exist.
template <typename Record, typename Next, typename Zero>
Copied CopyRecords(const std::string& from, const std::string& to, bool dropZero, Next next, Zero zero,
                   files::FileSteps& steps) {
  Copied copied;
  filing::RecordStream<Record> records(from);
  while (const Record* record = records.Next()) {
    if (!copied.file) copied.file = std::make_unique<files::OutputFile>(to, steps);
    if (dropZero && zero(*record)) {
      ++copied.left;
      continue;
    }
    Record nextYear = next(*record);
    copied.file->Put({reinterpret_cast<const char*>(&nextYear), sizeof nextYear});
    ++copied.kept;
  }
  RefuseDamage(records.Damage());
  if (records.Found() && !copied.file) copied.file = std::make_unique<files::OutputFile>(to, steps);
  return copied;
}

Copied CopyEmployer(const std::string& from, const std::string& to, files::FileSteps& steps) {
  Copied copied;
  filing::RecordStream<data::EmployerRecord> records(from);
  const data::EmployerRecord* employer = records.Next();
  if (employer) {
    copied.file = std::make_unique<files::OutputFile>(to, steps);
    copied.file->Put({reinterpret_cast<const char*>(employer), sizeof *employer});
    copied.kept = 1;
    while (records.Next()) {
    }
  }
  RefuseDamage(records.Damage());
  if (records.Found() && !employer) throw Refusal{1, from + ": no employer record in the file"};
  return copied;
}

RolloverOutcome Run(const RolloverRequest& request, files::FileSteps& steps) {
  if (std::string problem = FileSetNameProblem(request.newName); !problem.empty()) {
    throw Refusal{2, request.newName + ": " + problem};
  }
  std::string profileName = filing::ProfileFileName(request.name);
  std::optional<std::string> profile = ProfileText(profileName);
  RolloverOutcome outcome;
  outcome.year = NewYear(request, profile, profileName);
  ProfileCopy copy;
  if (profile) {
    copy = NextYearProfile(*profile, profileName, outcome.year);
    if (!copy.problem.empty()) throw Refusal{2, copy.problem};
  }

  RefuseMissingSet(request.name);
  RefuseExistingFiles(request.newName);
  files::FileSetLock nameLock, newLock;
  TakeLock(nameLock, request.name);
  NewLockFile newLockFile(files::LockFileName(request.newName));
  TakeLock(newLock, request.newName);
  RefuseExistingFiles(request.newName);  // again, now that no one else may make them

  const std::string& from = request.name;
  const std::string& to = request.newName;
  Copied employer = CopyEmployer(from + data::kEmployerFileSuffix, to + data::kEmployerFileSuffix, steps);
  Copied employees = CopyRecords<data::EmployeeRecord>(
      from + data::kEmployeeFileSuffix, to + data::kEmployeeFileSuffix, request.dropZero,
      [](const data::EmployeeRecord& e) { return NextYearEmployee(e); },
      [](const data::EmployeeRecord& e) { return EveryAmountZero(e); }, steps);
  Copied contractors = CopyRecords<data::ContractorRecord>(
      from + data::kContractorFileSuffix, to + data::kContractorFileSuffix, request.dropZero,
      [](const data::ContractorRecord& c) { return NextYearContractor(c); },
      [](const data::ContractorRecord& c) { return EveryAmountZero(c); }, steps);
  std::unique_ptr<files::OutputFile> newProfile;
  if (profile) {
    newProfile = std::make_unique<files::OutputFile>(filing::ProfileFileName(to), steps);
    newProfile->Put(copy.text);
  }

  std::vector<files::OutputFile*> written;
  for (files::OutputFile* file : {employer.file.get(), employees.file.get(), contractors.file.get(), newProfile.get()}) {
    if (file != nullptr) written.push_back(file);
  }
  files::PutNewFilesInPlace(written, steps);
  newLockFile.Keep();

  auto people = [](const Copied& copied, const char* one, const char* many) {
    std::string text = Count(copied.kept, one, many) + ", every amount zero";
    if (copied.left > 0) text += " (" + std::to_string(copied.left) + " left out: every amount was zero)";
    return text;
  };
  auto line = [&](const Copied& copied, const char* suffix, const std::string& what) {
    outcome.report += copied.file ? "wrote " + copied.file->Name() + ": " + what + "\n"
                                  : "no " + from + suffix + ", so no " + to + suffix + "\n";
  };
  line(employer, data::kEmployerFileSuffix, "the employer of " + from);
  line(employees, data::kEmployeeFileSuffix, people(employees, "employee", "employees"));
  line(contractors, data::kContractorFileSuffix, people(contractors, "contractor", "contractors"));
  if (newProfile) {
    outcome.report += "wrote " + newProfile->Name() + ": tax year " + std::to_string(outcome.year) +
                      ", without [form941]\n";
  } else {
    outcome.report += "no " + profileName + ", so no " + filing::ProfileFileName(to);
    if (filing::FindTaxYear(outcome.year) != nullptr) {
      outcome.report += ": yearend profile " + to + " --year " + std::to_string(outcome.year) + " writes one";
    }
    outcome.report += "\n";
  }
  if (filing::FindTaxYear(outcome.year) == nullptr) {
    outcome.report += "tax year " + std::to_string(outcome.year) + " cannot be filed yet (only " +
                      filing::SupportedTaxYearsText() + "): entry, review and import work on " + to +
                      " now; check, efw2, iris and pdf refuse it until the program knows its rules\n";
  }
  return outcome;
}

}  // namespace

std::string FileSetNameProblem(const std::string& name) {
  if (name.empty() || name.size() > data::kFileSetNameLength) {
    return "a file set name has 1 to " + std::to_string(data::kFileSetNameLength) +
           " characters, as the program's opening screen takes it";
  }
  for (char c : name) {
    if (c < ' ' || c > '~' || c == '/') return "a file set name has printable characters only, and no slash";
  }
  if (name == "." || name == "..") return "not a file set name";
  return {};
}

RolloverOutcome RollOver(const RolloverRequest& request, files::FileSteps& steps) {
  try {
    return Run(request, steps);
  } catch (const Refusal& refusal) {
    RolloverOutcome outcome;
    outcome.exitCode = refusal.exitCode;
    outcome.messages.push_back(refusal.message);
    outcome.messages.push_back("nothing written");
    return outcome;
  }
}

}  // namespace rollover
