#pragma once
// Forms W-2c as the SSA's EFW2C file. Each employee's W-2 is compared as
// its EFW2 records state it (the RW and RO the efw2 writer makes): what
// the SSA held against what is correct now. Pure: the caller finds the
// pairs, checks the records first and writes the bytes.

#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "efile/efw2_layout.h"
#include "efile/efw2_records.h"
#include "efile/efw2c_layout.h"
#include "efile/fixed_record.h"
#include "filing/profile.h"
#include "filing/w2_boxes.h"

namespace efile {

// One W-2 as its EFW2 records state it: the RW and, when allocated tips
// are not zero, the RO (empty otherwise).
struct StatedW2 {
  std::string rw, ro;
};

// Builds StatedW2s for one tax year and one profile's box 11 field.
class W2Statement {
 public:
  W2Statement(const Efw2Layout& layout, const filing::Profile& profile);
  // Throws FieldValueError for a value the RW cannot hold.
  StatedW2 Of(const filing::W2Boxes& w2);

 private:
  EmployeeFields fields_;
  RecordBuilder rw_, ro_;
};

// What differs between the W-2 the SSA holds and the correct one.
struct W2cDifference {
  bool ssn = false, name = false, address = false;
  // The correct members of the RCW and RCO pairs to write, in layout
  // order (money pairs and indicators alike).
  std::vector<const LayoutField*> rcw_pairs, rco_pairs;

  // True when the SSA must be told: SSN, name, a box or a mark.
  bool NeedsRcw() const { return ssn || name || !rcw_pairs.empty() || !rco_pairs.empty(); }
};

// Compares W-2s as the SSA holds them and as they are correct, for one
// tax year's layout and employment code, the pairs found once.
class W2cComparison {
 public:
  W2cComparison(const Efw2Layout& layout, std::string_view employment_code);
  // As DifferenceOf.
  W2cDifference Of(const StatedW2& filed, const StatedW2& correct) const;

 private:
  // Each pair's correct member with the EFW2 field it stands for.
  std::vector<std::pair<const LayoutField*, const LayoutField*>> rcw_, rco_;
  std::vector<const LayoutField*> names_, address_;
  const LayoutField* ssn_ = nullptr;
};

// Compares `filed` and `correct`, money pairs tied as the SSA wants them:
// social security wages, Medicare wages and social security tips are
// corrected together when any of them changed. Under employment code Q
// (Medicare qualified government employment) the social security pairs
// are left blank, under X (railroad) the Medicare pairs too.
W2cDifference DifferenceOf(const Efw2Layout& layout, const StatedW2& filed, const StatedW2& correct,
                           std::string_view employment_code = "R");

// "1, 3, 5, 7, 12 D": the boxes of the pairs, "a" for the SSN, "e" for the
// name.
std::string CorrectedBoxesText(const W2cDifference& difference);

// A total of RCT or RCU: its field and its cents.
struct CorrectionTotal {
  const LayoutField* field;
  std::int64_t cents;
};

struct Efw2cSummary {
  std::int64_t rcw_count = 0, rco_count = 0;
  std::vector<CorrectionTotal> rct_totals, ru_totals;
};

// Writes one employer's EFW2C file: RCA, RCE, each RCW and its RCO, RCT
// with the totals of the pairs used, RCU when an RCO was written, RCF.
class Efw2cWriter {
 public:
  // Throws FieldValueError for a value RCA or RCE cannot hold.
  Efw2cWriter(const data::EmployerRecord& employer, const filing::Profile& profile);
  void Add(const StatedW2& filed, const StatedW2& correct, const W2cDifference& difference);
  // The whole file.
  std::string Finish();
  const Efw2cSummary& Summary() const { return summary_; }

 private:
  void Append(std::string_view record);
  static void AddTotals(const RecordBuilder& record,
                 std::vector<CorrectionTotal>& totals, std::vector<bool>& used);

  const Efw2cLayout& layout_;
  const Efw2Layout& efw2_;
  std::string bytes_;
  RecordBuilder rcw_, rco_;
  std::vector<CorrectionTotal> rct_, rcu_;
  std::vector<bool> rct_used_, rcu_used_;
  Efw2cSummary summary_;
};

}  // namespace efile
