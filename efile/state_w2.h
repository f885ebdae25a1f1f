#pragma once
// The states whose annual W-2 filing this program writes: for each, the
// records its EFW2 file holds, its RS record (the SSA's standard one with
// the state's own positions) and its own RT, RV or RF where it has one,
// the form of its employer account number and its filing rule. The table
// is data (efile/state_w2.tsv); a new state is a new block there.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "efile/efw2_layout.h"

namespace efile {

// A state record layout and, field by field, the text a field always
// holds (empty when the field takes a value from the records).
struct StateRecord {
  RecordLayout layout;
  std::span<const std::string_view> fixed;
};

// How the state writes the employer's account number (EmployerStateId):
// as stored; digits only; digits then letters (hyphens and blanks left
// out, letters upper case); or Alabama's withholding account number.
enum class AccountForm { kAsStored, kDigits, kDigitsThenLetters, kAlabama };

struct StateAccount {
  AccountForm form;
  int digits;   // kDigits, kDigitsThenLetters: how many (0: 1 to 20)
  int letters;  // kDigitsThenLetters
  std::string_view text;     // "8 digits", for the messages
  std::string_view example;  // "12345678"
};

// Which records the state's file holds, in the SSA's order: RA RE, then
// for each employee RW and its RO (when it has one) and RS, then RT, RU
// (when an RO was written), RV, RF. RT and RF are the SSA's unless the
// state has its own.
struct StateRecordSet {
  bool ra_re, rw, ro, rt, ru, rv, rf;
};

struct StateW2 {
  std::string_view postal;  // "IL"
  int code;                 // the SSA's numeric code for RS, 17
  std::string_view name;    // "Illinois"
  std::string_view records_text;  // "RA RE RW RO RS RT RU RV RF"
  StateRecordSet records;
  StateRecord rs;
  const StateRecord* rt;  // the state's own; null: the SSA's
  const StateRecord* rv;  // null when the file has no RV
  const StateRecord* rf;  // the state's own; null: the SSA's
  StateAccount account;
  // The employer account number is longer than EmployerStateId's 12
  // characters: its last part comes from the profile's [state] location.
  bool location;
  std::string_view who, due, where;  // the filing rule
  std::string_view source;           // where the layout and rule come from, and when
};

// Every state of the table, in the order of their postal abbreviations.
std::span<const StateW2> StateW2Table();

// The state with this postal abbreviation (upper case), or nullptr.
const StateW2* FindStateW2(std::string_view postal);
// The state with this numeric RS code, or nullptr.
const StateW2* FindStateW2(int code);

// "AL, CT, GA, IL, IN, MA, MO, OH, PA".
std::string_view StateW2List();

// EmployerStateId as the state writes it (upper case; hyphens and blanks
// left out but for an account kept as stored), or nullopt when it is not
// in the state's form.
std::optional<std::string> AccountInStateForm(const StateAccount& account, std::string_view stored);

}  // namespace efile
