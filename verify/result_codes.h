#pragma once
// The codes of the two services' answers, what each means and what `check`
// makes of it.

#include <string_view>

namespace verify {

enum class Service { kSsnvs, kTinMatch };

enum class Outcome { kVerified, kWarning, kError };

struct ResultCode {
  char code;                 // SSNVS: ' ' (verified), '1' ...; TIN Matching '0' to '8'
  std::string_view meaning;  // as the service words it
  Outcome outcome;
  std::string_view box;      // the W-2 box the code is about; empty for a 1099 recipient
  std::string_view remedy;   // what to do, for an error; empty otherwise
};

// The code's entry, or nullptr for a code the service does not give.
const ResultCode* FindResultCode(Service service, char code);

// "SSNVS" or "TIN Matching".
std::string_view ServiceName(Service service);

}  // namespace verify
