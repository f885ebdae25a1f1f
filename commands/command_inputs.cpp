#include "commands/command_inputs.h"

#include <filesystem>

#include "commands/command_line.h"

namespace commands {

namespace {

std::string NoFileSetText(const std::string& name, const std::string& employer, const std::string& employees,
                          const std::string& contractors) {
  return "no file set " + name + " here: none of " + employer + ", " + employees + ", " + contractors +
         " is in this folder";
}

}  // namespace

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

bool FileSetHere(const std::string& name) {
  for (const std::string& file : {name + ".MPR", name + ".MPE", name + ".CTR"}) {
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ignored))) return true;
  }
  return false;
}

void RequireFileSetHere(const std::string& name) {
  if (!FileSetHere(name)) throw CommandFailure(NoFileSetText(name, name + ".MPR", name + ".MPE", name + ".CTR"));
}

void RequireReadable(const filing::FileSet& set) { RequireReadable(set.Names(), set.damage); }

void RequireReadable(const filing::FileSetNames& names, const std::vector<filing::FileDamage>& damage) {
  int missing = 0;
  for (const filing::FileDamage& each : damage) {
    if (each.kind == filing::FileDamage::Kind::Unreadable) throw CommandFailure(filing::DamageText(each));
    if (each.kind == filing::FileDamage::Kind::Missing) ++missing;
  }
  if (missing == 3) {
    throw CommandFailure(NoFileSetText(names.name, names.employerFileName, names.employeeFileName,
                                       names.contractorFileName));
  }
}

}  // namespace commands
