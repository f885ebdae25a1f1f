#include "menu/key_toggle.h"

#include <array>
#include <string_view>

namespace menu {

namespace {

struct ToggleKey {
  std::string_view name;
  int bit;
};

constexpr std::array<ToggleKey, 4> kToggleKeys = {{{"INS", 7}, {"CAP", 6}, {"NUM", 5}, {"SCR", 4}}};

char UpperLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

void UpperFirstThree(std::string& text) {
  for (std::size_t i = 0; i < text.size() && i < 3; ++i) text[i] = UpperLetter(text[i]);
}

std::string_view FirstThree(const std::string& text) { return std::string_view(text).substr(0, 3); }

}  // namespace

void KeyToggle(platform::BiosData& bios, char mode, std::string& keyName, std::string& state, std::int16_t& status) {
  mode = UpperLetter(mode);
  if (mode != 'S' && mode != 'G') {
    status = kToggleBadMode;
    return;
  }
  status = kToggleDone;
  UpperFirstThree(keyName);
  UpperFirstThree(state);

  const ToggleKey* key = nullptr;
  for (const ToggleKey& candidate : kToggleKeys) {
    if (FirstThree(keyName) == candidate.name) key = &candidate;
  }
  if (key == nullptr) {
    status = kToggleBadName;
    return;
  }
  bool turnOn = FirstThree(state) == "ON";
  bool stateKnown = turnOn || FirstThree(state) == "OFF";
  if (!stateKnown && mode == 'S') {
    status = kToggleBadName;
    return;
  }

  auto mask = static_cast<std::uint16_t>(1u << key->bit);
  std::uint16_t flags = bios.keyboardFlags;
  if (mode == 'S') {
    bios.keyboardFlags = static_cast<std::uint16_t>(turnOn ? (flags | mask) : (flags & ~mask));
  } else {
    state = (flags & mask) ? "ON" : "OFF";
  }
}

}  // namespace menu
