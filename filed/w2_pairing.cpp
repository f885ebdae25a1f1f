#include "filed/w2_pairing.h"

#include <unordered_map>

namespace filed {

std::vector<EmployeePair> PairEmployees(const std::vector<PairingKey>& held, const std::vector<PairingKey>& current) {
  // The held employees of each SSN in order: the first in `first_of_ssn`,
  // each one's next in `next_of_same`, so that a repeated SSN costs an int.
  std::unordered_map<std::string_view, int> first_of_ssn;
  first_of_ssn.reserve(held.size());
  std::vector<int> next_of_same(held.size(), -1);
  for (std::size_t index = held.size(); index-- > 0;) {
    auto [found, added] = first_of_ssn.try_emplace(held[index].ssn, static_cast<int>(index));
    if (!added) {
      next_of_same[index] = found->second;
      found->second = static_cast<int>(index);
    }
  }
  std::vector<int> partner(current.size(), -1);
  std::vector<bool> held_paired(held.size(), false);
  std::vector<bool> ssn_corrected(current.size(), false);
  std::vector<std::size_t> unpaired;
  for (std::size_t index = 0; index < current.size(); ++index) {
    auto found = first_of_ssn.find(current[index].ssn);
    if (found == first_of_ssn.end() || found->second < 0) {
      unpaired.push_back(index);
      continue;
    }
    partner[index] = found->second;
    held_paired[static_cast<std::size_t>(partner[index])] = true;
    found->second = next_of_same[static_cast<std::size_t>(found->second)];
  }
  // A corrected SSN: the same record number on both sides.
  std::unordered_map<int, int> held_by_record;
  for (std::size_t index = 0; index < held.size(); ++index) {
    if (!held_paired[index] && held[index].record > 0) held_by_record.emplace(held[index].record, static_cast<int>(index));
  }
  for (std::size_t index : unpaired) {
    auto found = held_by_record.find(current[index].record);
    if (found == held_by_record.end()) continue;
    partner[index] = found->second;
    held_paired[static_cast<std::size_t>(found->second)] = true;
    ssn_corrected[index] = true;
    held_by_record.erase(found);
  }
  std::vector<EmployeePair> pairs;
  pairs.reserve(current.size());
  for (std::size_t index = 0; index < current.size(); ++index) {
    pairs.push_back({partner[index], static_cast<int>(index), ssn_corrected[index]});
  }
  for (std::size_t index = 0; index < held.size(); ++index) {
    if (!held_paired[index]) pairs.push_back({static_cast<int>(index), -1, false});
  }
  return pairs;
}

}  // namespace filed
