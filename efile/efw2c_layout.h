#pragma once
// The EFW2C record layouts of the SSA (Forms W-2c filed electronically):
// one table of fields per record type, 1,024 positions a record. The
// correction's pairs are keyed as the EFW2 fields they correct: "box1" the
// correct member, "orig_box1" the originally reported one; a total of RCT
// or RCU has the key of the member it adds up.

#include <string_view>

#include "efile/efw2_layout.h"

namespace efile {

inline constexpr int kEfw2cRecordLength = 1024;

struct Efw2cLayout {
  RecordLayout rca, rce, rcw, rco, rcs, rct, rcu, rcv, rcf;

  // The layout with identifier `id` (positions 1-3), or nullptr.
  const RecordLayout* ById(std::string_view id) const;
};

// The table (generated from efw2c_layout.tsv), the same for every tax year
// the program files.
const Efw2cLayout& Efw2cLayoutTable();

// The prefix of an originally reported member's key.
inline constexpr std::string_view kOriginalPrefix = "orig_";

}  // namespace efile
