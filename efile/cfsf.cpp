#include "efile/cfsf.h"

#include "filing/record_text.h"

namespace efile {

namespace {

struct CfsfState {
  std::string_view state;
  int code;
};

// IRS Publication 1220 (Rev. 5-2026, tax year 2025), Part A Sec. 12,
// Table 1. CO and CT differ from the SSA's codes; IL and MO are not in it.
constexpr CfsfState kCfsfStates[] = {
    {"AL", 1},  {"AZ", 4},  {"AR", 5},  {"CA", 6},  {"CO", 7},  {"CT", 8},  {"DE", 10}, {"DC", 11},
    {"GA", 13}, {"HI", 15}, {"ID", 16}, {"IN", 18}, {"KS", 20}, {"LA", 22}, {"ME", 23}, {"MD", 24},
    {"MA", 25}, {"MI", 26}, {"MN", 27}, {"MS", 28}, {"MT", 30}, {"NE", 31}, {"NJ", 34}, {"NM", 35},
    {"NC", 37}, {"ND", 38}, {"OH", 39}, {"OK", 40}, {"PA", 42}, {"RI", 44}, {"SC", 45}, {"WI", 55},
};

}  // namespace

int CfsfCode(std::string_view state) {
  for (const CfsfState& taking_part : kCfsfStates) {
    if (taking_part.state == state) return taking_part.code;
  }
  return 0;
}

bool CfsfFiled(bool combined_federal_state, std::string_view payer_state, filing::Cents state_tax) {
  return combined_federal_state && state_tax != 0 && CfsfCode(filing::UpperAscii(payer_state)) != 0;
}

}  // namespace efile
