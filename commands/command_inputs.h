#pragma once
// What the commands read before they work, and how each read ends the
// command (exit 2) when it cannot serve.

#include <string>

#include "filing/file_set.h"
#include "filing/profile.h"
#include "filing/tax_year.h"

namespace commands {

// The messages of a profile that cannot be read or lacks a key, one a
// line, each but the first marked as the command line marks the first.
std::string ProfileErrorText(const filing::ProfileError& error);

// "tax year 2019 is not supported (only ...)".
std::string UnsupportedTaxYearText(int year);

// The rules of tax year `year`; a year without them ends the command.
const filing::TaxYear& SupportedTaxYear(int year);

// Ends the command when none of the data files of set `name` is in the
// current folder, so that a mistyped NAME is said to be one before
// anything else (its profile) is looked for.
void RequireFileSetHere(const std::string& name);
// Any data file of set `name` is in the current folder.
bool FileSetHere(const std::string& name);

// Ends the command for a file that exists but cannot be read, or for a
// set with no file at all; any other damage is the check's to report.
void RequireReadable(const filing::FileSet& set);
void RequireReadable(const filing::FileSetNames& names, const std::vector<filing::FileDamage>& damage);

}  // namespace commands
