#include "tests/support/key_script.h"

#include <map>
#include <stdexcept>
#include <string>

namespace testing_support {

namespace {

// Named extended keys and their scan codes.
const std::map<std::string, int, std::less<>>& ExtendedKeys() {
  static const std::map<std::string, int, std::less<>> keys = {
      {"AltH", platform::kScanAltH},      {"Up", platform::kScanUp},
      {"Down", platform::kScanDown},      {"Left", platform::kScanLeft},
      {"Right", platform::kScanRight},    {"Home", platform::kScanHome},
      {"End", platform::kScanEnd},        {"PgUp", platform::kScanPageUp},
      {"PgDn", platform::kScanPageDown},  {"Ins", platform::kScanInsert},
      {"Del", platform::kScanDelete},     {"F1", platform::kScanF1},
      {"F2", 60},  {"F3", 61},  {"F4", 62},  {"F5", 63},  {"F6", 64},
      {"F7", 65},  {"F8", 66},  {"F9", 67},  {"F10", 68}, {"F11", 133}, {"F12", 134},
  };
  return keys;
}

void TypeNamedKey(platform::ScriptedTerminal& terminal, std::string_view name) {
  if (name == "Enter") return terminal.Enter();
  if (name == "BS") return terminal.Backspace();
  if (name == "Esc") return terminal.Escape();
  if (!name.empty() && name[0] == '#') return terminal.Key(std::stoi(std::string(name.substr(1))));
  auto found = ExtendedKeys().find(name);
  if (found == ExtendedKeys().end()) throw std::invalid_argument("unknown key in script: " + std::string(name));
  terminal.Extended(found->second);
}

}  // namespace

void TypeKeys(platform::ScriptedTerminal& terminal, std::string_view script) {
  for (std::size_t at = 0; at < script.size(); ++at) {
    if (script[at] != '{') {
      terminal.Key(static_cast<unsigned char>(script[at]));
      continue;
    }
    std::size_t close = script.find('}', at);
    if (close == std::string_view::npos) throw std::invalid_argument("unclosed key name in script");
    TypeNamedKey(terminal, script.substr(at + 1, close - at - 1));
    at = close;
  }
}

}  // namespace testing_support
