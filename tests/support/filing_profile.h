#pragma once
// A complete filing profile for tests: every key the EFW2 file needs, as
// NAME.toml or as the parsed profile.

#include <string>

#include "filing/profile.h"

namespace testing_support {

// Writes NAME.toml in the current folder.
void WriteFilingProfile(const std::string& name, int tax_year = 2026);

filing::Profile FilingProfile(int tax_year = 2026);

}  // namespace testing_support
