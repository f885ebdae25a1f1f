#include "review/record_findings.h"

#include <cstring>
#include <filesystem>
#include <functional>

#include "filing/filing_check.h"
#include "filing/record_stream.h"

namespace review {

namespace {

template <typename Record>
Record Decoded(std::span<const std::uint8_t> bytes) {
  Record record;
  std::memcpy(&record, bytes.data(), sizeof(Record));
  return record;
}

std::optional<data::EmployerRecord> EmployerOf(const std::string& fileSetName) {
  filing::RecordStream<data::EmployerRecord> stream(filing::NamesOf(fileSetName).employerFileName);
  const data::EmployerRecord* first = stream.Next();
  if (first == nullptr) return std::nullopt;
  return *first;
}

std::shared_ptr<const verify::KeptAnswers> KeptAnswersOf(const std::string& fileSetName) {
  try {
    return std::make_shared<const verify::KeptAnswers>(verify::ReadKeptAnswers(fileSetName));
  } catch (const verify::KeptResultsError&) {
    return nullptr;  // `check` says what is wrong with the kept file
  }
}

// Each finding's text, by the index of its record.
class LinesByRecord : public filing::FindingSink {
 public:
  explicit LinesByRecord(std::int64_t count) : lines_(static_cast<std::size_t>(count)) {}
  void Take(filing::Finding finding) override {
    auto index = static_cast<std::size_t>(finding.record - 1);
    if (finding.record > 0 && index < lines_.size()) lines_[index].push_back(filing::FindingText(finding));
  }
  std::vector<std::vector<std::string>> Lines() && { return std::move(lines_); }

 private:
  std::vector<std::vector<std::string>> lines_;
};

// The list's records once more, for the check's end step.
class ListAgain : public filing::SecondLook {
 public:
  explicit ListAgain(const RecordList& list) : list_(list) {}
  void Employees(const std::function<void(const data::EmployeeRecord&, int)>& each) override {
    if (list_.kind != ListKind::Employees) return;
    for (std::int64_t i = 0; i < list_.Count(); ++i) {
      each(Decoded<data::EmployeeRecord>(list_.Record(i)), static_cast<int>(i + 1));
    }
  }
  void Contractors(const std::function<void(const data::ContractorRecord&, int)>& each) override {
    if (list_.kind != ListKind::Contractors) return;
    for (std::int64_t i = 0; i < list_.Count(); ++i) {
      each(Decoded<data::ContractorRecord>(list_.Record(i)), static_cast<int>(i + 1));
    }
  }

 private:
  const RecordList& list_;
};

}  // namespace

ReviewChecks ChecksOfFileSet(const std::string& fileSetName) {
  ReviewChecks checks;
  checks.fileSetName = fileSetName;
  checks.employer = EmployerOf(fileSetName);
  checks.kept = KeptAnswersOf(fileSetName);
  std::string profileName = filing::ProfileFileName(fileSetName);
  std::error_code ignored;
  if (!std::filesystem::exists(std::filesystem::symlink_status(profileName, ignored))) {
    checks.taxYear = &filing::LatestTaxYear();
    checks.profile.taxYear = checks.taxYear->year;
    checks.note = std::to_string(checks.taxYear->year) + " rules: no " + profileName;
    return checks;
  }
  try {
    checks.profile = filing::ReadProfile(profileName, filing::kCheckProfileKeys);
    checks.taxYear = filing::FindTaxYear(checks.profile.taxYear);
    if (!checks.taxYear) {
      checks.unavailable = profileName + ": tax year " + std::to_string(checks.profile.taxYear) +
                           " is not supported (" + filing::SupportedTaxYearsText() + ")";
    }
  } catch (const filing::ProfileError& error) {
    std::string reason = error.what();
    checks.unavailable = reason.substr(0, reason.find('\n'));
  }
  return checks;
}

ListFindings FindingsOfList(const ReviewChecks& checks, const RecordList& list) {
  if (!checks.taxYear) return std::nullopt;
  filing::FileSetNames names = filing::NamesOf(checks.fileSetName);
  // The list's file by the name it was read under.
  (list.kind == ListKind::Employees ? names.employeeFileName : names.contractorFileName) = list.fileName;
  LinesByRecord lines(list.Count());
  std::optional<verify::KeptAnswerRules> keptRules;
  if (checks.kept) keptRules.emplace(*checks.kept);
  filing::FilingCheck check(names, *checks.taxYear, checks.profile, lines, keptRules ? &*keptRules : nullptr);
  if (checks.employer) check.UseEmployer(*checks.employer);
  if (list.kind == ListKind::Employees) {
    check.Expect(static_cast<std::size_t>(list.Count()), 0);
  } else {
    check.Expect(0, static_cast<std::size_t>(list.Count()));
  }
  data::EmployeeRecord employee{};  // in place until the next step, as the check asks
  for (std::int64_t i = 0; i < list.Count(); ++i) {
    int number = static_cast<int>(i + 1);
    if (list.kind == ListKind::Employees) {
      employee = Decoded<data::EmployeeRecord>(list.Record(i));
      check.Employee(employee, number);
    } else {
      check.Contractor(Decoded<data::ContractorRecord>(list.Record(i)), number);
    }
  }
  ListAgain again(list);
  check.Finish(again);
  return std::move(lines).Lines();
}

}  // namespace review
