#include "commands/command_inputs.h"

#include "commands/command_line.h"

namespace commands {

std::string ProfileErrorText(const filing::ProfileError& error) {
  std::string text;
  for (const std::string& message : error.Messages()) text += (text.empty() ? "" : "\nyearend: ") + message;
  return text;
}

std::string UnsupportedTaxYearText(int year) {
  return "tax year " + std::to_string(year) + " is not supported (only " + filing::SupportedTaxYearsText() + ")";
}

const filing::TaxYear& SupportedTaxYear(int year) {
  const filing::TaxYear* taxYear = filing::FindTaxYear(year);
  if (taxYear == nullptr) throw CommandFailure(UnsupportedTaxYearText(year));
  return *taxYear;
}

void RequireReadable(const filing::FileSet& set) { RequireReadable(set.Names(), set.damage); }

void RequireReadable(const filing::FileSetNames& names, const std::vector<filing::FileDamage>& damage) {
  int missing = 0;
  for (const filing::FileDamage& each : damage) {
    if (each.kind == filing::FileDamage::Kind::Unreadable) throw CommandFailure(filing::DamageText(each));
    if (each.kind == filing::FileDamage::Kind::Missing) ++missing;
  }
  if (missing == 3) {
    throw CommandFailure("no file set " + names.name + ": none of " + names.employerFileName + ", " +
                         names.employeeFileName + ", " + names.contractorFileName + " exists");
  }
}

}  // namespace commands
