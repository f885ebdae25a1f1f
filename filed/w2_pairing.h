#pragma once
// Pairing the employees the SSA holds with the employees now: by SSN (the
// first held with the first current of the same SSN, and so on); then a
// held and a current employee left at the same record number are one
// employee whose SSN was corrected. Whoever is left was filed in error
// (held) or never filed (current).

#include <string>
#include <vector>

namespace filed {

// What the pairing looks at: the SSN as stored (nine digits) and the
// record number (from 1; 0 for a held employee no longer in any file).
struct PairingKey {
  std::string ssn;
  int record = 0;
};

struct EmployeePair {
  int held = -1;     // index into the held employees, -1 when none
  int current = -1;  // index into the current employees, -1 when none
  bool ssn_corrected = false;
};

// Pairs in the order of the current employees, then the held ones left
// over in their order.
std::vector<EmployeePair> PairEmployees(const std::vector<PairingKey>& held, const std::vector<PairingKey>& current);

}  // namespace filed
