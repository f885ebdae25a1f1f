#pragma once
// The EFW2 file a state takes for its annual W-2 filing, written in one
// pass onto a sink: the records the state's table names, each employee's
// RW and RO (the SSA's) and RS (the state's), then the total records, the
// totals added up as the employees come.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/records.h"
#include "efile/efw2_file.h"
#include "efile/efw2_layout.h"
#include "efile/efw2_records.h"
#include "efile/efw2_writer.h"
#include "efile/record_error.h"
#include "efile/record_place.h"
#include "efile/state_w2.h"
#include "efile/text_note.h"
#include "files/byte_sink.h"
#include "filing/money.h"
#include "filing/profile.h"
#include "filing/w2_boxes.h"

namespace efile {

// What a state file holds.
struct StateW2Counts {
  std::int64_t rw = 0, ro = 0, rs = 0;
  filing::Cents state_wages = 0, state_tax = 0;
};

// The value a field of a state record takes, found once for its layout.
struct StateFieldValue {
  enum class Source;
  const LayoutField* field;
  Source source;
  std::string_view fixed;
};

class StateW2Writer {
 public:
  // Writes RA and RE at once when the state's file has them. `account` is
  // EmployerStateId in the state's form (AccountInStateForm).
  // What it writes other than stored and what it cannot write goes to
  // `report` (the employer's texts once, as the employer record's).
  StateW2Writer(const StateW2& state, const Efw2Layout& layout, const data::EmployerRecord& employer,
                std::string account, const filing::Profile& profile, const std::string& employer_file,
                files::ByteSink& sink, WriterReport& report);
  ~StateW2Writer();
  StateW2Writer(const StateW2Writer&) = delete;
  StateW2Writer& operator=(const StateW2Writer&) = delete;

  // The texts of the file's values (state code, tax year, the employer's).
  struct FileTexts;

  // Builds the records of an employee of the state from its boxes
  // (MapEmployee with the employer) and writes them unless writing has
  // stopped; a value the file cannot hold stops it.
  void AddEmployee(const filing::W2Boxes& w2, const RecordPlace& place);
  // Writes the total records; nothing once writing has stopped.
  void Finish();
  // No value so far that the file cannot hold.
  bool Writing() const { return gate_.Open(); }

  const StateW2Counts& Counts() const { return counts_; }

 private:
  // The employee's RS into rs_; its notes but for the employer's texts.
  bool BuiltRs(const filing::W2Boxes& w2, const RecordPlace& place);
  void PutTotal(const StateRecord& record, const RecordTotals& totals);

  const StateW2& state_;
  RecordPlace employer_place_;
  GatedSink gate_;
  Efw2FileWriter file_;
  std::string account_;
  std::unique_ptr<FileTexts> texts_;
  std::vector<const LayoutField*> file_fields_;  // RS fields of the file's values
  EmployeeRecords employee_records_;
  RecordBuilder rs_;
  std::vector<StateFieldValue> rs_values_;
  // The state's own total records, each adding up the RSs.
  std::vector<std::pair<const StateRecord*, RecordTotals>> state_totals_;
  StateW2Counts counts_;
  WriterReport& report_;
};

// True when every key of the state's records is one the writer fills or
// leaves empty on purpose; a table with an unknown key is a fault.
bool StateKeysKnown(const StateW2& state, std::string& unknown);

}  // namespace efile
