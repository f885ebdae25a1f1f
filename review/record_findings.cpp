#include "review/record_findings.h"

#include <array>
#include <cstring>
#include <filesystem>

#include "filing/checks.h"
#include "filing/profile.h"

namespace review {

namespace {

template <typename Record>
Record Decoded(std::span<const std::uint8_t> bytes) {
  Record record;
  std::memcpy(&record, bytes.data(), sizeof(Record));
  return record;
}

}  // namespace

ReviewChecks ChecksOfFileSet(const std::string& fileSetName) {
  std::string profileName = filing::ProfileFileName(fileSetName);
  std::error_code ignored;
  if (!std::filesystem::exists(std::filesystem::symlink_status(profileName, ignored))) {
    const filing::TaxYear& latest = filing::LatestTaxYear();
    return {&latest, {}, std::to_string(latest.year) + " rules: no " + profileName};
  }
  try {
    filing::Profile profile = filing::ReadProfile(profileName, filing::kCheckProfileKeys);
    const filing::TaxYear* taxYear = filing::FindTaxYear(profile.taxYear);
    if (!taxYear) {
      return {nullptr,
              profileName + ": tax year " + std::to_string(profile.taxYear) + " is not supported (" +
                  filing::SupportedTaxYearsText() + ")",
              {}};
    }
    return {taxYear, {}, {}};
  } catch (const filing::ProfileError& error) {
    std::string reason = error.what();
    return {nullptr, reason.substr(0, reason.find('\n')), {}};
  }
}

std::optional<std::vector<std::string>> FindingLines(const ReviewChecks& checks, const RecordList& list,
                                                     std::int64_t index) {
  if (!checks.taxYear) return std::nullopt;
  int number = static_cast<int>(index + 1);
  std::vector<filing::Finding> findings =
      list.kind == ListKind::Employees
          ? filing::CheckEmployee(Decoded<data::EmployeeRecord>(list.Record(index)), number, list.fileName,
                                  *checks.taxYear)
          : filing::CheckContractor(Decoded<data::ContractorRecord>(list.Record(index)), number, list.fileName,
                                    *checks.taxYear);
  std::vector<std::string> lines;
  for (const filing::Finding& finding : findings) lines.push_back(filing::FindingText(finding));
  return lines;
}

}  // namespace review
