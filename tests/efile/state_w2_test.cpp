// The states' W-2 files: the table against its TSV, each state's account
// form, each state's file byte for byte against a golden file, its
// records in the state's order, every field of the state's own records at
// the table's positions, the SSA's records as the federal file writes
// them, and the reader's refusal of a damaged state file.

#include "efile/state_w2.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "commands/efw2_state.h"
#include "efile/efw2_reader.h"
#include "efile/efw2_writer.h"
#include "efile/fixed_record.h"
#include "efile/state_w2_writer.h"
#include "files/byte_sink.h"
#include "tests/efile/state_w2_fixture.h"
#include "tests/support/temp_dir.h"

namespace efile {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::string Source(const std::string& path) { return std::string(YEAREND_SOURCE_DIR) + "/" + path; }

TEST(StateW2Table, IsTheOneItsTsvMakesWithKeysTheWriterKnows) {
  testing_support::TempDir dir;
  std::string command = "python3 " + Source("tools/state_w2_gen.py") + " tables.cpp";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(dir.ReadFile("tables.cpp"), ReadAll(Source("efile/state_w2_tables.cpp")))
      << "run tools/state_w2_gen.py after changing efile/state_w2.tsv";
  for (const StateW2& state : StateW2Table()) {
    std::string unknown;
    EXPECT_TRUE(StateKeysKnown(state, unknown)) << state.postal << " " << unknown;
    EXPECT_EQ(FindStateW2(state.postal), &state);
    EXPECT_EQ(FindStateW2(state.code), &state);
  }
  EXPECT_EQ(StateW2List(), "AL, CT, GA, IL, IN, MA, MO, OH, PA");
  EXPECT_EQ(FindStateW2("TX"), nullptr);
}

TEST(StateW2Table, EachStateTakesItsAccountForm) {
  const struct {
    const char* state;
    const char* stored;
    const char* written;  // nullptr: not in the state's form
  } kCases[] = {
      {"PA", "1234-5678", "12345678"}, {"PA", "1234567", nullptr},       {"PA", "PA-1234567", nullptr},
      {"GA", "1234567aa", "1234567AA"}, {"GA", "1234567-AA", "1234567AA"}, {"GA", "12345678A", nullptr},
      {"GA", "1234567", nullptr},       {"AL", "123456", "0000123456"},  {"AL", "699999", "0000699999"},
      {"AL", "700000", "R000700000"},   {"AL", "R123456789", "R123456789"}, {"AL", "R1234567890", nullptr},
      {"AL", "A123", nullptr},          {"IN", "0123456789", "0123456789"}, {"IN", "012345678", nullptr},
      {"OH", "51-123456", "51123456"},  {"OH", "51-12345X", nullptr},    {"IL", "il-0012345", "IL-0012345"},
      {"IL", "IL 0012345", nullptr},    {"IL", "", nullptr},             {"MO", "1234 5678", "12345678"},
  };
  for (const auto& c : kCases) {
    std::optional<std::string> written = AccountInStateForm(FindStateW2(c.state)->account, c.stored);
    EXPECT_EQ(written.value_or("(refused)"), c.written ? c.written : "(refused)") << c.state << " " << c.stored;
  }
}

// The state's file of the fixture, made in the current folder; what the
// run said in `said`.
commands::StateFileRun Filed(const StateW2& state, std::string& bytes, std::string* said = nullptr) {
  state_testing::WriteFileSet(std::string(state.postal));
  files::StringSink sink(bytes);
  std::ostringstream messages;
  commands::StateFileRun run =
      commands::FileStateW2(state, "ACME", *filing::FindTaxYear(2026), state_testing::Profile(), sink, messages);
  if (said != nullptr) *said = messages.str();
  return run;
}

std::string Ids(const Efw2Contents& contents) {
  std::string ids;
  for (const Efw2Record& record : contents.records) ids += (ids.empty() ? "" : " ") + std::string(record.layout->id);
  return ids;
}

const std::map<std::string, std::string> kRecordOrder = {
    {"AL", "RS RS"},
    {"CT", "RA RE RS RS RT RF"},
    {"GA", "RA RE RW RS RW RO RS RT RU RF"},
    {"IL", "RA RE RW RS RW RO RS RT RU RV RF"},
    {"IN", "RA RE RW RS RW RO RS RT RU RF"},
    {"MA", "RA RE RS RS RT RF"},
    {"MO", "RA RE RW RS RW RO RS RT RU RV RF"},
    {"OH", "RA RE RW RS RW RO RS RT RU RF"},
    {"PA", "RA RE RS RS RV RF"},
};

TEST(StateW2File, MatchesTheGoldenFilesAndReadsBackInTheStatesOrder) {
  for (const StateW2& state : StateW2Table()) {
    SCOPED_TRACE(state.postal);
    testing_support::TempDir dir;
    std::string bytes, said;
    commands::StateFileRun filing = Filed(state, bytes, &said);
    ASSERT_TRUE(filing.written) << said;
    EXPECT_EQ(filing.left_out, 1);
    EXPECT_EQ(filing.counts.rs, 2);
    EXPECT_EQ(filing.counts.state_wages, 5000000 + 3000010);
    EXPECT_EQ(filing.counts.state_tax, 247500 + 148500);
    std::string golden = Source("tests/efile/golden/state-" + std::string(state.postal) + ".efw2");
    if (std::getenv("YEAREND_UPDATE_GOLDEN") != nullptr) std::ofstream(golden, std::ios::binary) << bytes;
    EXPECT_EQ(bytes, ReadAll(golden));
    Efw2Contents contents = ReadEfw2(bytes);
    EXPECT_EQ(contents.state, &state);
    EXPECT_EQ(contents.layout->tax_year, 2026);
    EXPECT_EQ(Ids(contents), kRecordOrder.at(std::string(state.postal)));
  }
}

// What the fixture's employees `n` (0, 1) hold, by key of a state record.
std::map<std::string_view, std::string> EmployeeValues(int n) {
  bool tipped = n == 1;
  std::map<std::string_view, std::string> values = {
      {"ssn", tipped ? "234456789" : "123456789"},
      {"first_name", tipped ? "MARIA" : "JANE"},
      {"last_name", tipped ? "LOPEZ" : "DOE"},
      {"delivery_address", tipped ? "4500 NORTH LAKE SHORE D" : "12 ELM ST"},
      {"city", "SPRINGFIELD"},
      {"state", "IL"},
      {"zip", "62704"},
      {"state_wages", tipped ? "3000010" : "5000000"},
      {"state_tax", tipped ? "148500" : "247500"},
      {"box1", tipped ? "3000010" : "5000000"},
      {"box2", "500000"},
  };
  if (tipped) {
    values["local_wages"] = "3000010";
    values["local_tax"] = "30000";
  }
  return values;
}

// What every record of the state's file holds, by key.
std::map<std::string_view, std::string> FileValues(const StateW2& state) {
  std::string code = (state.code < 10 ? "0" : "") + std::to_string(state.code);
  return {
      {"state_code", code},
      {"tax_state_code", code},
      {"tax_year", "2026"},
      {"ein", "123456789"},
      {"account", state_testing::kAccounts.at(std::string(state.postal)).written},
      {"location", "001"},
      {"employer_name", "ACME TOOLS INC"},
      {"employer_location", "SUITE 4"},
      {"employer_delivery", "100 MAIN ST"},
      {"employer_city", "SPRINGFIELD"},
      {"employer_state", "IL"},
      {"employer_zip", "62701"},
      {"employer_zip_ext", "1234"},
      {"period_end", "12/31/2026"},
      {"rs_count", "2"},
      {"state_wages", "8000010"},  // in a total record: the totals
      {"state_tax", "396000"},
  };
}

std::string Filled(const LayoutField& field, std::string value) {
  auto length = static_cast<std::size_t>(field.length);
  if (field.kind == FieldKind::kNumber || field.kind == FieldKind::kMoney) return std::string(length - value.size(), '0') + value;
  value.resize(length, ' ');
  return value;
}

void ExpectFields(const RecordLayout& layout, std::span<const std::string_view> fixed, std::string_view bytes,
                  const std::map<std::string_view, std::string>& values) {
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const LayoutField& field = layout.fields[i];
    SCOPED_TRACE(std::string(layout.id) + " " + std::to_string(field.start) + " " + std::string(field.title));
    auto value = values.find(field.key);
    std::string wanted = field.key == "record_id" ? std::string(layout.id)
                         : !fixed[i].empty() && field.key != "local_tax_type" ? std::string(fixed[i])
                         : value != values.end() && field.kind != FieldKind::kBlank ? value->second
                                                                                    : std::string();
    if (field.key == "local_tax_type" && values.count("local_wages") != 0) wanted = fixed[i];
    if (wanted.empty()) {
      EXPECT_EQ(FieldBytes(field, bytes), std::string(static_cast<std::size_t>(field.length),
                                                       field.kind == FieldKind::kMoney ? '0' : ' '));
    } else {
      EXPECT_EQ(FieldBytes(field, bytes), Filled(field, wanted));
    }
  }
}

TEST(StateW2File, TheStatesRecordsHoldTheirValuesAtTheTablesPositions) {
  for (const StateW2& state : StateW2Table()) {
    SCOPED_TRACE(state.postal);
    testing_support::TempDir dir;
    std::string bytes;
    Filed(state, bytes);
    Efw2Contents contents = ReadEfw2(bytes);
    int employee = 0;
    for (const Efw2Record& record : contents.records) {
      if (record.layout == &state.rs.layout) {
        std::map<std::string_view, std::string> values = FileValues(state);
        for (auto& [key, value] : EmployeeValues(employee++)) values[key] = value;
        ExpectFields(state.rs.layout, state.rs.fixed, record.bytes, values);
      }
      for (const StateRecord* own : {state.rt, state.rv, state.rf}) {
        if (own != nullptr && record.layout == &own->layout) ExpectFields(own->layout, own->fixed, record.bytes, FileValues(state));
      }
    }
    EXPECT_EQ(employee, 2);
  }
}

// The SSA's records of a state's file are the federal file's of the
// state's employees.
TEST(StateW2File, TheSsasRecordsAreTheFederalFilesOfTheStatesEmployees) {
  for (const StateW2& state : StateW2Table()) {
    if (!state.records.ra_re) continue;
    SCOPED_TRACE(state.postal);
    testing_support::TempDir dir;
    std::string bytes;
    Filed(state, bytes);
    std::vector<data::EmployeeRecord> employees = state_testing::Employees(std::string(state.postal));
    employees.pop_back();
    Efw2Output federal = WriteEfw2(filing::FileSetOf("ACME", state_testing::Employer(std::string(state.postal)),
                                                     employees, {}),
                                   state_testing::Profile());
    std::vector<std::string_view> expected;
    for (const Efw2Record& record : ReadEfw2(federal.bytes).records) {
      std::string_view id = record.layout->id;
      bool in_state_file = (id == "RA" || id == "RE") || (state.records.rw && id != "RT" && id != "RF") ||
                           (id == "RT" && state.records.rt && state.rt == nullptr) ||
                           (id == "RF" && state.records.rf && state.rf == nullptr);
      if (in_state_file) expected.push_back(record.bytes);
    }
    std::vector<std::string_view> actual;
    for (const Efw2Record& record : ReadEfw2(bytes).records) {
      if (record.layout->id != "RS" && record.layout != (state.rt ? &state.rt->layout : nullptr) &&
          record.layout != (state.rv ? &state.rv->layout : nullptr) &&
          record.layout != (state.rf ? &state.rf->layout : nullptr)) {
        actual.push_back(record.bytes);
      }
    }
    EXPECT_EQ(actual, expected);
  }
}

// Positions as the states' layouts give them, not through the table.
TEST(StateW2File, TheStatesOwnPositions) {
  const struct {
    const char* state;
    std::size_t record;  // from 0
    int position;
    const char* text;
  } kCases[] = {
      {"AL", 0, 1, "RS  "},                   // no state code in 3-4
      {"AL", 0, 73, "                      "}, // no address
      {"AL", 0, 248, "R000712345123456789 "},  // account, then the FEIN
      {"AL", 0, 274, "0100005000000"},        // income tax state code, wages
      {"AL", 0, 298, "0000500000"},           // federal tax in 10 positions
      {"AL", 0, 393, "2026"},
      {"CT", 5, 1, "RF00000000200000000080000100000000000396000 "},
      {"GA", 3, 298, "12/31/2026 "},
      {"GA", 3, 331, "1234567AAACME TOOLS INC"},
      {"GA", 3, 474, "123456789 "},
      {"IL", 9, 1, "RV0000002000000008000010000000000396000 "},
      {"IN", 6, 308, "D0000300001000000030000"},
      {"IN", 6, 331, "0123456789001 "},
      {"IN", 3, 248, "00000000000123456789"},
      {"MA", 5, 1, "RF     000000002 "},
      {"MO", 9, 1, "RV202612345678912345678ACME TOOLS INC"},
      {"MO", 9, 81, "000002000000396000 "},
      {"OH", 3, 248, "00000000000051123456"},
      {"OH", 6, 298, "0003000010E"},
      {"PA", 2, 10, "123456789JANE"},
      {"PA", 2, 248, "12345678            "},
      {"PA", 2, 338, "000000000 "},
      {"PA", 4, 1, "RV422026123456781234567890000002000000008000010000000000396000 "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.state) + " record " + std::to_string(c.record + 1) + " at " + std::to_string(c.position));
    testing_support::TempDir dir;
    std::string bytes;
    Filed(*FindStateW2(c.state), bytes);
    std::string_view record = std::string_view(bytes).substr(c.record * 514, 512);
    EXPECT_EQ(record.substr(static_cast<std::size_t>(c.position - 1), std::string_view(c.text).size()), c.text);
  }
}

struct Damage {
  const char* state;
  const char* what;
  std::function<void(std::string&)> damage;
  const char* message;
};

std::size_t At(std::size_t record, int position) { return record * 514 + static_cast<std::size_t>(position - 1); }

const Damage kDamages[] = {
    {"IL", "RS state code", [](std::string& f) { f.replace(At(3, 3), 2, "18"); },
     "record 4: RS 3-4 State Code is \"18\", not Illinois's 17"},
    {"IL", "unknown state", [](std::string& f) { f.replace(At(3, 274), 2, "55"); },
     "record 4: RS state code 55 is none of the states whose files this program reads (AL, CT"},
    {"IL", "RV total off", [](std::string& f) { f[At(9, 24)] = '1'; },
     "record 10: RV 10-24 Total State Taxable Wages is 8000011 cents, the records add up to 8000010"},
    {"IL", "RS wages changed", [](std::string& f) { f[At(3, 286)] = '1'; },
     "record 10: RV 10-24 Total State Taxable Wages is 8000010 cents, the records add up to 8000011"},
    {"IL", "RS missing after RW", [](std::string& f) { f.erase(At(3, 1), 514); },
     "record 4: RW where RS must come (Illinois's file holds RA RE RW RO RS RT RU RV RF)"},
    {"IL", "RV missing", [](std::string& f) { f.erase(At(9, 1), 514); },
     "record 10: RF where RV must come"},
    {"MA", "RF count", [](std::string& f) { f[At(5, 16)] = '3'; }, "record 6: RF counts 3 records, the file has 2"},
    {"CT", "RT tax total", [](std::string& f) { f[At(4, 39)] = '1'; },
     "record 5: RT 25-39 Total State Income Tax Withheld is 396001 cents"},
    {"PA", "an RW in a PA file", [](std::string& f) { f.replace(At(2, 1), 2, "RW"); },
     "record 3: \"RW\" where RV must come: Pennsylvania's file holds RA RE RS RV RF"},
    {"PA", "after RF", [](std::string& f) { f += f.substr(At(2, 1), 514); },
     "record 7: \"RS\" after the file's last record"},
    {"AL", "RS blank field filled", [](std::string& f) { f[At(0, 80)] = 'X'; }, "record 1: RS 73-194 Blank"},
    {"AL", "unsupported year", [](std::string& f) { f.replace(At(0, 393), 4, "2024"); },
     "record 1: tax year \"2024\" is not supported"},
    {"AL", "another year", [](std::string& f) { f.replace(At(1, 393), 4, "2025"); },
     "record 2: RS 393-396 Payment Year is \"2025\", not the file's 2026"},
    {"GA", "RU missing", [](std::string& f) { f.erase(At(8, 1), 514); }, "record 9: RF where RU must come"},
};

TEST(StateW2Reader, RefusesEachDamage) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(std::string(damage.state) + ": " + damage.what);
    testing_support::TempDir dir;
    std::string file;
    Filed(*FindStateW2(damage.state), file);
    damage.damage(file);
    try {
      ReadEfw2(file);
      ADD_FAILURE() << "read";
    } catch (const Efw2Damage& error) {
      EXPECT_NE(std::string(error.what()).find(damage.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace efile
