#include "filing/profile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <toml++/toml.h>

#include "filing/tax_year.h"

namespace filing {

namespace {

enum class ValueKind { Text, Flag };

// One string or boolean key: where it is held and what it may hold.
struct TextKey {
  std::string_view path;
  ValueKind kind;
  std::string& (*field)(Profile&);  // a text's place (unused for a flag)
  bool& (*flag)(Profile&);          // a flag's place (unused for a text)
  std::string_view codes;   // one of these letters, when not empty
  std::size_t maxLength;    // 0: no limit
  bool digitsOnly;
  bool email;
};

std::string& NoField(Profile& p) { return p.employer.signaturePin; }
bool& NoFlag(Profile& p) { return p.employer.thirdPartySickPay; }

#define YEAREND_TEXT(member) [](Profile& p) -> std::string& { return p.member; }
#define YEAREND_FLAG(member) [](Profile& p) -> bool& { return p.member; }

const TextKey kKeys[] = {
    {"submitter.bso_user_id", ValueKind::Text, YEAREND_TEXT(submitter.bsoUserId), NoFlag, "", 8, false, false},
    {"submitter.contact_name", ValueKind::Text, YEAREND_TEXT(submitter.contactName), NoFlag, "", 27, false, false},
    {"submitter.phone", ValueKind::Text, YEAREND_TEXT(submitter.phone), NoFlag, "", 15, true, false},
    {"submitter.email", ValueKind::Text, YEAREND_TEXT(submitter.email), NoFlag, "", 40, false, true},
    {"submitter.preparer_code", ValueKind::Text, YEAREND_TEXT(submitter.preparerCode), NoFlag, "ALSPO", 1, false, false},
    {"employer.kind", ValueKind::Text, YEAREND_TEXT(employer.kind), NoFlag, "FSTYN", 1, false, false},
    {"employer.employment_code", ValueKind::Text, YEAREND_TEXT(employer.employmentCode), NoFlag, "AHMQXFR", 1, false, false},
    {"employer.contact_name", ValueKind::Text, YEAREND_TEXT(employer.contactName), NoFlag, "", 27, false, false},
    {"employer.phone", ValueKind::Text, YEAREND_TEXT(employer.phone), NoFlag, "", 15, true, false},
    {"employer.email", ValueKind::Text, YEAREND_TEXT(employer.email), NoFlag, "", 40, false, true},
    {"employer.signature_pin", ValueKind::Text, YEAREND_TEXT(employer.signaturePin), NoFlag, "", 10, false, false},
    {"employer.third_party_sick_pay", ValueKind::Flag, NoField, YEAREND_FLAG(employer.thirdPartySickPay), "", 0, false, false},
    {"employer.terminating_business", ValueKind::Flag, NoField, YEAREND_FLAG(employer.terminatingBusiness), "", 0, false, false},
    {"employer.nonqualified_457", ValueKind::Flag, NoField, YEAREND_FLAG(employer.nonqualified457), "", 0, false, false},
};

#undef YEAREND_TEXT
#undef YEAREND_FLAG

bool Needed(std::span<const std::string_view> neededKeys, std::string_view path) {
  return std::find(neededKeys.begin(), neededKeys.end(), path) != neededKeys.end();
}

std::string LinePrefix(const std::string& fileName, const toml::node& node) {
  return fileName + " line " + std::to_string(node.source().begin.line) + ": ";
}

// What is wrong with a text value of `key`; empty when it is acceptable.
std::string TextProblem(const TextKey& key, const std::string& value) {
  if (key.maxLength != 0 && value.size() > key.maxLength) {
    return "longer than " + std::to_string(key.maxLength) + " characters";
  }
  if (!key.codes.empty() && (value.size() != 1 || key.codes.find(value[0]) == std::string_view::npos)) {
    std::string list;
    for (char code : key.codes) list += list.empty() ? std::string(1, code) : std::string(", ") + code;
    return "\"" + value + "\" is not one of " + list;
  }
  if (key.digitsOnly && !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return "\"" + value + "\" is not digits only";
  }
  if (key.email && value.find('@') == std::string::npos) return "\"" + value + "\" is not an e-mail address";
  return {};
}

void ReadTaxYear(const toml::table& table, const std::string& fileName, bool needed, Profile& profile,
                 std::vector<std::string>& messages) {
  const toml::node* node = table.get("tax_year");
  if (node == nullptr) {
    if (needed) messages.push_back(fileName + ": missing key tax_year (2025 or 2026)");
    return;
  }
  std::optional<std::int64_t> year = node->value_exact<std::int64_t>();
  if (!year) {
    messages.push_back(LinePrefix(fileName, *node) + "tax_year: not a whole number");
  } else if (*year < 1 || *year > 9999 || FindTaxYear(static_cast<int>(*year)) == nullptr) {
    messages.push_back(LinePrefix(fileName, *node) + "tax_year: tax year " + std::to_string(*year) +
                       " is not supported (only " + SupportedTaxYearsText() + ")");
  } else {
    profile.taxYear = static_cast<int>(*year);
  }
}

void ReadKey(const toml::table& table, const TextKey& key, const std::string& fileName, bool needed, Profile& profile,
             std::vector<std::string>& messages) {
  toml::node_view<const toml::node> view = table.at_path(key.path);
  const toml::node* node = view.node();
  std::string name(key.path);
  if (node == nullptr) {
    if (needed) messages.push_back(fileName + ": missing key " + name);
    return;
  }
  std::string problem;
  if (key.kind == ValueKind::Flag) {
    if (auto flag = node->value_exact<bool>()) {
      key.flag(profile) = *flag;
    } else {
      problem = "not true or false";
    }
  } else if (auto text = node->value_exact<std::string>()) {
    if (text->empty()) {
      if (needed) problem = "empty: fill it in";
    } else {
      problem = TextProblem(key, *text);
    }
    if (problem.empty()) key.field(profile) = *text;
  } else {
    problem = "not a quoted text";
  }
  if (!problem.empty() && needed) messages.push_back(LinePrefix(fileName, *node) + name + ": " + problem);
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
  return joined;
}

}  // namespace

ProfileError::ProfileError(std::vector<std::string> messages)
    : std::runtime_error(JoinLines(messages)), messages_(std::move(messages)) {}

std::string ProfileFileName(const std::string& fileSetName) { return fileSetName + ".toml"; }

Profile ParseProfile(std::string_view text, const std::string& fileName, std::span<const std::string_view> neededKeys) {
  toml::table table;
  try {
    table = toml::parse(text, fileName);
  } catch (const toml::parse_error& error) {
    throw ProfileError({fileName + " line " + std::to_string(error.source().begin.line) + ": " +
                        std::string(error.description())});
  }
  Profile profile;
  std::vector<std::string> messages;
  ReadTaxYear(table, fileName, Needed(neededKeys, "tax_year"), profile, messages);
  for (const TextKey& key : kKeys) ReadKey(table, key, fileName, Needed(neededKeys, key.path), profile, messages);
  if (!messages.empty()) throw ProfileError(std::move(messages));
  if (profile.employer.contactName.empty()) profile.employer.contactName = profile.submitter.contactName;
  return profile;
}

Profile ReadProfile(const std::string& fileName, std::span<const std::string_view> neededKeys) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    int saved = errno;
    std::string reason = saved == ENOENT ? "no such file" : std::strerror(saved);
    throw ProfileError({fileName + ": " + reason});
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseProfile(text.str(), fileName, neededKeys);
}

}  // namespace filing
