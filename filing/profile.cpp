#include "filing/profile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <toml++/toml.h>

#include "filing/profile_values.h"
#include "filing/tax_year.h"

namespace filing {

namespace {

enum class ValueKind { Text, Flag, Amounts };

// One string, boolean or amounts key: where it is held and what it may hold.
struct ProfileKey {
  std::string_view path;
  ValueKind kind;
  std::string& (*field)(Profile&);  // a text's place (unused for a flag)
  bool& (*flag)(Profile&);          // a flag's place (unused for a text)
  std::string (*problem)(std::string_view value);  // what is wrong with a text; empty: nothing
  bool optional;                    // may be left out or empty
  // An amounts key: four quarters, or one value (a Form 944), in cents.
  Form941Line& (*amounts)(Profile&) = nullptr;
  bool negativeAllowed = false;
};

std::string& NoField(Profile& p) { return p.employer.signaturePin; }
bool& NoFlag(Profile& p) { return p.employer.thirdPartySickPay; }
std::string NoProblem(std::string_view) { return {}; }

// Indiana's TID location: up to 3 digits, written zero-filled.
std::string LocationProblem(std::string_view value) {
  bool digits = value.size() <= 3 && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
  return digits ? std::string() : "\"" + std::string(value) + "\" is not a location of up to 3 digits";
}

#define YEAREND_TEXT(member) [](Profile& p) -> std::string& { return p.member; }
#define YEAREND_FLAG(member) [](Profile& p) -> bool& { return p.member; }
#define YEAREND_CODES(table) [](std::string_view value) { return CodeProblem(value, table); }
#define YEAREND_AMOUNTS(member) [](Profile& p) -> Form941Line& { return p.member; }

constexpr bool kRequired = false;
constexpr bool kOptional = true;

// One key a row.
const ProfileKey kKeys[] = {
    {"submitter.bso_user_id", ValueKind::Text, YEAREND_TEXT(submitter.bsoUserId), NoFlag, BsoUserIdProblem, kRequired},
    {"submitter.contact_name", ValueKind::Text, YEAREND_TEXT(submitter.contactName), NoFlag, ContactNameProblem, kRequired},
    {"submitter.phone", ValueKind::Text, YEAREND_TEXT(submitter.phone), NoFlag, PhoneProblem, kRequired},
    {"submitter.email", ValueKind::Text, YEAREND_TEXT(submitter.email), NoFlag, EmailProblem, kRequired},
    {"submitter.preparer_code", ValueKind::Text, YEAREND_TEXT(submitter.preparerCode), NoFlag, YEAREND_CODES(kPreparerCodes), kRequired},
    {"employer.kind", ValueKind::Text, YEAREND_TEXT(employer.kind), NoFlag, YEAREND_CODES(kKindOfEmployerCodes), kRequired},
    {"employer.employment_code", ValueKind::Text, YEAREND_TEXT(employer.employmentCode), NoFlag, YEAREND_CODES(kEmploymentCodes), kRequired},
    {"employer.contact_name", ValueKind::Text, YEAREND_TEXT(employer.contactName), NoFlag, ContactNameProblem, kOptional},
    {"employer.phone", ValueKind::Text, YEAREND_TEXT(employer.phone), NoFlag, PhoneProblem, kRequired},
    {"employer.email", ValueKind::Text, YEAREND_TEXT(employer.email), NoFlag, EmailProblem, kRequired},
    {"employer.signature_pin", ValueKind::Text, YEAREND_TEXT(employer.signaturePin), NoFlag, SignaturePinProblem, kOptional},
    {"employer.third_party_sick_pay", ValueKind::Flag, NoField, YEAREND_FLAG(employer.thirdPartySickPay), NoProblem, kOptional},
    {"employer.terminating_business", ValueKind::Flag, NoField, YEAREND_FLAG(employer.terminatingBusiness), NoProblem, kOptional},
    {"employer.nonqualified_457", ValueKind::Flag, NoField, YEAREND_FLAG(employer.nonqualified457), NoProblem, kOptional},
    {"state.location", ValueKind::Text, YEAREND_TEXT(state.location), NoFlag, LocationProblem, kRequired},
    {"payer.combined_federal_state", ValueKind::Flag, NoField, YEAREND_FLAG(payer.combinedFederalState), NoProblem, kOptional},
    // The [form941] table may be left out; when it is there, each of its lines is required.
    {"form941.line2", ValueKind::Amounts, NoField, NoFlag, NoProblem, kOptional, YEAREND_AMOUNTS(form941.line2)},
    {"form941.line3", ValueKind::Amounts, NoField, NoFlag, NoProblem, kOptional, YEAREND_AMOUNTS(form941.line3)},
    {"form941.line5a", ValueKind::Amounts, NoField, NoFlag, NoProblem, kOptional, YEAREND_AMOUNTS(form941.line5a)},
    {"form941.line5b", ValueKind::Amounts, NoField, NoFlag, NoProblem, kOptional, YEAREND_AMOUNTS(form941.line5b)},
    {"form941.line5c", ValueKind::Amounts, NoField, NoFlag, NoProblem, kOptional, YEAREND_AMOUNTS(form941.line5c)},
    {"form941.line5d", ValueKind::Amounts, NoField, NoFlag, NoProblem, kOptional, YEAREND_AMOUNTS(form941.line5d)},
    {"form941.line7", ValueKind::Amounts, NoField, NoFlag, NoProblem, kOptional, YEAREND_AMOUNTS(form941.line7), true},
};

#undef YEAREND_TEXT
#undef YEAREND_FLAG
#undef YEAREND_CODES
#undef YEAREND_AMOUNTS

// The table read whenever it is in the profile, whatever a command reads.
constexpr std::string_view kForm941Table = "form941";

// What is wrong with one key of a profile; line 0 for a key left out.
struct KeyProblem {
  std::string_view path;
  int line = 0;
  std::string problem;  // "missing", or what is wrong with the value
};

constexpr std::string_view kTaxYearKey = "tax_year";
constexpr std::string_view kMissing = "missing";

int LineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

void ReadTaxYear(const toml::table& table, Profile& profile, std::vector<KeyProblem>& problems) {
  const toml::node* node = table.get(kTaxYearKey);
  if (node == nullptr) {
    problems.push_back({kTaxYearKey, 0, std::string(kMissing)});
    return;
  }
  std::optional<std::int64_t> year = node->value_exact<std::int64_t>();
  if (!year) {
    problems.push_back({kTaxYearKey, LineOf(*node), "not a whole number"});
  } else if (*year < 1 || *year > 9999 || FindTaxYear(static_cast<int>(*year)) == nullptr) {
    problems.push_back({kTaxYearKey, LineOf(*node),
                        "tax year " + std::to_string(*year) + " is not supported (only " + SupportedTaxYearsText() + ")"});
  } else {
    profile.taxYear = static_cast<int>(*year);
  }
}

// One amount in cents; empty (with `problem` said) when it is not a
// number of at most two decimals, or negative where that is not allowed.
std::optional<Cents> AmountOf(const toml::node& node, bool negativeAllowed, std::string& problem) {
  std::optional<double> value = node.value<double>();  // an integer too
  if (!value || !std::isfinite(*value) || std::fabs(*value) >= 1e13) {
    problem = "not an amount";
    return std::nullopt;
  }
  double cents = *value * 100;
  if (std::fabs(cents - std::round(cents)) > 1e-6) {
    problem = "an amount with more than two decimals";
    return std::nullopt;
  }
  if (cents < 0 && !negativeAllowed) {
    problem = "a negative amount";
    return std::nullopt;
  }
  return static_cast<Cents>(std::llround(cents));
}

// Four amounts, one a quarter, or one amount for the year.
std::string ReadAmounts(const toml::node& node, const ProfileKey& key, Profile& profile) {
  Form941Line line;
  std::string problem;
  if (const toml::array* quarters = node.as_array()) {
    if (quarters->size() != 4) return "not four amounts, one a quarter [1, 2, 3, 4], nor one amount for a Form 944";
    for (std::size_t q = 0; q < 4; ++q) {
      std::optional<Cents> amount = AmountOf(*quarters->get(q), key.negativeAllowed, problem);
      if (!amount) return "quarter " + std::to_string(q + 1) + ": " + problem;
      line.values[q] = *amount;
    }
    line.periods = 4;
  } else {
    std::optional<Cents> amount = AmountOf(node, key.negativeAllowed, problem);
    if (!amount) return problem + ": four amounts, one a quarter, or one amount for a Form 944";
    line.values[0] = *amount;
    line.periods = 1;
  }
  key.amounts(profile) = line;
  return {};
}

// Reads `key` into `profile` when its value is acceptable; otherwise the
// problem (a missing or empty optional key has none, but a line of a
// [form941] table that is there).
std::optional<KeyProblem> ReadKey(const toml::table& table, const ProfileKey& key, Profile& profile) {
  const toml::node* node = table.at_path(key.path).node();
  if (node == nullptr) {
    bool lineOfTable = key.kind == ValueKind::Amounts && profile.form941.given;
    if (key.optional && !lineOfTable) return std::nullopt;
    return KeyProblem{key.path, 0, std::string(kMissing)};
  }
  std::string problem;
  if (key.kind == ValueKind::Amounts) {
    problem = ReadAmounts(*node, key, profile);
  } else if (key.kind == ValueKind::Flag) {
    if (auto flag = node->value_exact<bool>()) {
      key.flag(profile) = *flag;
    } else {
      problem = "not true or false";
    }
  } else if (auto text = node->value_exact<std::string>()) {
    if (text->empty()) {
      if (!key.optional) problem = "empty: fill it in";
    } else {
      problem = key.problem(*text);
    }
    if (problem.empty()) key.field(profile) = *text;
  } else {
    problem = "not a quoted text";
  }
  if (problem.empty()) return std::nullopt;
  return KeyProblem{key.path, LineOf(*node), problem};
}

// Notes whether the profile holds the [form941] table.
void ReadForm941Table(const toml::table& table, Profile& profile, std::vector<KeyProblem>& problems) {
  const toml::node* node = table.get(kForm941Table);
  if (node == nullptr) return;
  profile.form941.given = node->is_table();
  if (!profile.form941.given) problems.push_back({kForm941Table, LineOf(*node), "not a table of the year's 941 lines"});
}

// Every line of the table as quarters, or every line as a Form 944's year.
void CheckForm941Periods(const toml::table& table, Profile& profile, std::vector<KeyProblem>& problems) {
  const ProfileKey* first = nullptr;
  for (const ProfileKey& key : kKeys) {
    if (key.kind != ValueKind::Amounts || key.amounts(profile).periods == 0) continue;
    if (first == nullptr) {
      first = &key;
    } else if (key.amounts(profile).periods != first->amounts(profile).periods) {
      bool quarters = first->amounts(profile).periods == 4;
      problems.push_back({key.path, LineOf(*table.at_path(key.path).node()),
                          (quarters ? "one amount, but " : "four quarters, but ") + std::string(first->path) +
                              (quarters ? " has four quarters" : " has one amount (Form 944)")});
    }
  }
}

// Every key read into a profile, with the problem of each key that has one.
std::vector<KeyProblem> ReadKeys(const toml::table& table, Profile& profile) {
  std::vector<KeyProblem> problems;
  ReadTaxYear(table, profile, problems);
  ReadForm941Table(table, profile, problems);
  for (const ProfileKey& key : kKeys) {
    if (std::optional<KeyProblem> problem = ReadKey(table, key, profile)) problems.push_back(std::move(*problem));
  }
  if (profile.form941.given) CheckForm941Periods(table, profile, problems);
  if (profile.employer.contactName.empty()) profile.employer.contactName = profile.submitter.contactName;
  return problems;
}

// "missing key tax_year (2025 or 2026)", "submitter.phone: empty: fill it in".
std::string ProblemText(const KeyProblem& problem) {
  std::string name(problem.path);
  if (problem.problem != kMissing) return name + ": " + problem.problem;
  std::string text = "missing key " + name;
  if (problem.path == kTaxYearKey) text += " (" + std::string(SupportedTaxYearsText()) + " are supported)";
  return text;
}

std::string MessageOf(const std::string& fileName, const KeyProblem& problem) {
  std::string where = problem.line > 0 ? fileName + " line " + std::to_string(problem.line) : fileName;
  return where + ": " + ProblemText(problem);
}

bool Reads(std::span<const std::string_view> keys, std::string_view path) {
  return std::find(keys.begin(), keys.end(), path) != keys.end();
}

// The [form941] table is read by every command when it is there.
bool ReadWhenThere(std::string_view path) { return path.substr(0, kForm941Table.size()) == kForm941Table; }

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
  return joined;
}

// "yearend efw2", "yearend efw2 and yearend iris", ...
std::string CommandsText(const std::vector<std::string_view>& commands) {
  std::string text;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (i > 0) text += i + 1 == commands.size() ? " and " : ", ";
    text += "yearend " + std::string(commands[i]);
  }
  return text;
}

// The parsed table, or nothing and the line and description of the error
// that stops it.
std::optional<toml::table> ParseTable(std::string_view text, const std::string& fileName, KeyProblem& error) {
  try {
    return toml::parse(text, fileName);
  } catch (const toml::parse_error& parseError) {
    error = {{}, static_cast<int>(parseError.source().begin.line), std::string(parseError.description())};
    return std::nullopt;
  }
}

// The file's text, or nothing and why it cannot be read.
std::optional<std::string> ReadText(const std::string& fileName, std::string& reason) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    int saved = errno;
    reason = saved == ENOENT ? "no such file" : std::strerror(saved);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string NeedText(const std::vector<std::string_view>& commands) {
  return CommandsText(commands) + (commands.size() == 1 ? " needs it" : " need it");
}

Finding ProfileWarning(const std::string& fileName, int line, std::string problem) {
  Finding finding;
  finding.severity = Severity::Warning;
  finding.fileName = fileName;
  finding.line = line;
  finding.problem = std::move(problem);
  return finding;
}

bool IsKnownKey(std::string_view path) {
  return path == kTaxYearKey ||
         std::any_of(std::begin(kKeys), std::end(kKeys), [&](const ProfileKey& key) { return key.path == path; });
}

// A table some key lies in: "employer" for "employer.kind".
bool IsKnownTable(std::string_view path) {
  return std::any_of(std::begin(kKeys), std::end(kKeys), [&](const ProfileKey& key) {
    return key.path.size() > path.size() && key.path.substr(0, path.size()) == path && key.path[path.size()] == '.';
  });
}

// Every key of `table` (under `prefix`) that no command reads: a misspelt
// key would otherwise leave its value at the default without a word.
void FindUnknownKeys(const toml::table& table, const std::string& prefix, const std::string& fileName,
                     std::vector<Finding>& findings) {
  for (const auto& [name, node] : table) {
    std::string path = prefix.empty() ? std::string(name.str()) : prefix + "." + std::string(name.str());
    if (IsKnownKey(path)) continue;
    if (IsKnownTable(path) && node.is_table()) {
      FindUnknownKeys(*node.as_table(), path, fileName, findings);
      continue;
    }
    findings.push_back(ProfileWarning(fileName, LineOf(node),
                                      path + ": no key of the profile, so no command reads it (is it misspelt?)"));
  }
}

}  // namespace

ProfileError::ProfileError(std::vector<std::string> messages)
    : std::runtime_error(JoinLines(messages)), messages_(std::move(messages)) {}

std::vector<ProfileUse> FilingUses(bool hasEmployees, bool hasContractors) {
  std::vector<ProfileUse> uses;
  if (hasEmployees) uses.push_back({"efw2", kEfw2ProfileKeys});
  if (hasContractors) uses.push_back({"iris", kIrisProfileKeys});
  if (hasContractors) {
    uses.push_back({"pdf", kPdf1099ProfileKeys});
  } else if (hasEmployees) {
    uses.push_back({"pdf", kPdfProfileKeys});
  }
  return uses;
}

std::string ProfileFileName(const std::string& fileSetName) { return fileSetName + ".toml"; }

Profile ParseProfile(std::string_view text, const std::string& fileName, std::span<const std::string_view> neededKeys) {
  KeyProblem error;
  std::optional<toml::table> table = ParseTable(text, fileName, error);
  if (!table) throw ProfileError({fileName + " line " + std::to_string(error.line) + ": " + error.problem});
  Profile profile;
  std::vector<std::string> messages;
  for (const KeyProblem& problem : ReadKeys(*table, profile)) {
    if (Reads(neededKeys, problem.path) || ReadWhenThere(problem.path)) {
      messages.push_back(MessageOf(fileName, problem));
    }
  }
  if (!messages.empty()) throw ProfileError(std::move(messages));
  return profile;
}

Profile ReadProfile(const std::string& fileName, std::span<const std::string_view> neededKeys) {
  std::string reason;
  std::optional<std::string> text = ReadText(fileName, reason);
  if (!text) throw ProfileError({fileName + ": " + reason});
  return ParseProfile(*text, fileName, neededKeys);
}

std::vector<Finding> CheckProfile(const std::string& fileSetName, std::span<const ProfileUse> uses) {
  std::string fileName = ProfileFileName(fileSetName);
  std::vector<std::string_view> all;
  for (const ProfileUse& use : uses) all.push_back(use.command);
  if (all.empty()) return {};
  std::string reason;
  std::optional<std::string> text = ReadText(fileName, reason);
  if (!text) {
    std::string hint = reason == "no such file" ? " (yearend profile " + fileSetName + " writes one)" : "";
    return {ProfileWarning(fileName, 0, reason + "; " + NeedText(all) + hint)};
  }
  KeyProblem error;
  std::optional<toml::table> table = ParseTable(*text, fileName, error);
  if (!table) return {ProfileWarning(fileName, error.line, error.problem + "; " + NeedText(all))};
  Profile profile;
  std::vector<Finding> findings;
  for (const KeyProblem& problem : ReadKeys(*table, profile)) {
    std::vector<std::string_view> commands;
    for (const ProfileUse& use : uses) {
      if (Reads(use.keys, problem.path)) commands.push_back(use.command);
    }
    if (commands.empty()) continue;
    findings.push_back(ProfileWarning(fileName, problem.line, ProblemText(problem) + "; " + NeedText(commands)));
  }
  std::vector<Finding> unknown;
  FindUnknownKeys(*table, "", fileName, unknown);
  std::stable_sort(unknown.begin(), unknown.end(), [](const Finding& a, const Finding& b) { return a.line < b.line; });
  findings.insert(findings.end(), unknown.begin(), unknown.end());
  return findings;
}

}  // namespace filing
