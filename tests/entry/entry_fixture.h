#pragma once
// A file set "SET" in a temporary folder with the entry forms in place,
// the program state the main program sets up before each entry screen,
// and verbs to type keys, run a screen and read back the records written.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/amount_text.h"
#include "data/program.h"
#include "data/records.h"
#include "platform/run_end.h"
#include "platform/scripted_terminal.h"
#include "tests/support/key_script.h"
#include "tests/support/program_fixture.h"

namespace entry_test {

inline constexpr const char* kEmployerName = "ACME WIDGET COMPANY";

class EntryTest : public testing_support::ProgramFixture {
 protected:
  void SetUp() override {
    for (const char* asset : {"Form.002", "Form.003", "Form.004", "Employer.Tmp", "W2.Tmp", "1099.Tmp"}) {
      dir.CopyAsset(asset);
    }
    program.BindFileSet("SET");
    program.EmployerNameOnFile = kEmployerName;
    dir.WriteFile("SET.MPE", "");
    dir.WriteFile("SET.CTR", "");
  }

  void Keys(std::string_view script) { testing_support::TypeKeys(terminal, script); }

  // Runs a screen to its end; every key typed must have been read.
  platform::RunOutcome RunScreen(const std::function<void(data::Program&)>& screen) {
    platform::Arena::Mark top = machine.arena.Top();
    platform::RunOutcome outcome = Run([&] { screen(program); });
    EXPECT_EQ(terminal.KeysLeft(), 0u) << "keys left unread\n" << ScreenDump();
    if (outcome.exitCode == 0) {
      EXPECT_EQ(machine.arena.Top(), top) << "dynamic memory not given back";
    }
    return outcome;
  }

  // Runs a screen until it waits for a key after the typed ones, and
  // leaves the screen as the operator sees it then.
  void RunUntilKeysRunOut(const std::function<void(data::Program&)>& screen) {
    try {
      platform::RunOutcome outcome = platform::RunGuarded(machine.console, [&] { screen(program); });
      ADD_FAILURE() << "the screen ended before its keys ran out: " << outcome.exitCode << " " << outcome.text;
    } catch (const platform::ScriptExhausted&) {
    }
  }

  // The whole records of a data file, in file order; the file's length
  // must be a whole number of records.
  template <typename Record>
  std::vector<Record> RecordsIn(const std::string& name) {
    std::string bytes = dir.ReadFile(name);
    EXPECT_EQ(bytes.size() % sizeof(Record), 0u) << name << " has a partial record";
    std::vector<Record> records;
    for (std::size_t at = 0; at + sizeof(Record) <= bytes.size(); at += sizeof(Record)) {
      std::array<std::uint8_t, sizeof(Record)> image;
      std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.data()) + at, sizeof(Record), image.begin());
      records.push_back(data::Decode<Record>(image));
    }
    return records;
  }
  std::vector<data::EmployeeRecord> Employees() { return RecordsIn<data::EmployeeRecord>("SET.MPE"); }
  std::vector<data::ContractorRecord> Contractors() { return RecordsIn<data::ContractorRecord>("SET.CTR"); }
};

// An amount as it prints with two decimals, without blanks in front.
inline std::string Cents(const data::Real6& amount) { return data::AmountText(amount, 2, 0); }

}  // namespace entry_test
