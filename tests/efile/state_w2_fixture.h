#pragma once
// A small file set for the state file tests: the EFW2 tests' employer and
// three employees, two of the state asked for (one with allocated tips,
// local wages and a street too long for its field, its StateName typed in
// lower case) and one of another state whose SSN the check refuses; the
// employer's account number in each state's form.

#include <map>
#include <string>
#include <vector>

#include "tests/efile/efw2_fixture.h"
#include "tests/support/file_set_writer.h"

namespace state_testing {

// EmployerStateId as stored, and as the state's file writes it.
struct Account {
  const char* stored;
  const char* written;
};

inline const std::map<std::string, Account> kAccounts = {
    {"AL", {"712345", "R000712345"}},       {"CT", {"1234567-000", "1234567-000"}},
    {"GA", {"1234567-aa", "1234567AA"}},    {"IL", {"IL-0012345", "IL-0012345"}},
    {"IN", {"0123456789", "0123456789"}},   {"MA", {"MA-100200", "MA-100200"}},
    {"MO", {"12345678", "12345678"}},       {"OH", {"51-123456", "51123456"}},
    {"PA", {"1234-5678", "12345678"}},
};

inline data::EmployerRecord Employer(const std::string& state) {
  data::EmployerRecord employer = efile_testing::Employer();
  employer.EmployerStateId.Assign(kAccounts.at(state).stored);
  return employer;
}

inline std::vector<data::EmployeeRecord> Employees(const std::string& state) {
  std::vector<data::EmployeeRecord> employees = efile_testing::Employees();
  employees[0].StateName.Assign(state);
  data::EmployeeRecord& tipped = employees[1];
  std::string lower = state;
  for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
  tipped.StateName.Assign(lower);
  tipped.StateWages = testing_support::Amount(30000.10);
  tipped.StateIncomeTax = testing_support::Amount(1485.00);
  tipped.LocalWages = testing_support::Amount(30000.10);
  tipped.LocalIncomeTax = testing_support::Amount(300.00);
  data::EmployeeRecord& other = employees[2];
  other.StateName.Assign(state == "WI" ? "MN" : "WI");
  other.SsnArea.Assign("666");
  return employees;
}

inline filing::Profile Profile() {
  filing::Profile profile = efile_testing::Profile(2026);
  profile.state.location = "001";
  return profile;
}

// Writes ACME.MPR, ACME.MPE and an empty ACME.CTR in the current folder.
inline void WriteFileSet(const std::string& state) {
  testing_support::WriteFileSet("ACME", Employer(state), Employees(state), {});
}

}  // namespace state_testing
