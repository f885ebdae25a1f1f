#pragma once
// The four keyboard toggles the BIOS keeps in the upper bits of the flag
// byte at 0040:0017 (Insert, Caps Lock, Num Lock, Scroll Lock), set or
// reported by name. The flag word is emulated: it has no effect on the
// terminal.

#include <cstdint>
#include <string>

#include "platform/bios_data.h"

namespace menu {

inline constexpr std::int16_t kToggleDone = 0;
inline constexpr std::int16_t kToggleBadMode = 1;
inline constexpr std::int16_t kToggleBadName = 2;

// Mode 'S' sets the toggle named by `keyName` ("INS", "CAP", "NUM",
// "SCR") to `state` ("ON" or "OFF"); mode 'G' puts its state into `state`.
// Letters are taken in either case; the first three characters of both
// texts are turned to upper case in place. `status` is kToggleDone, or
// kToggleBadMode / kToggleBadName with the flags neither read nor written.
void KeyToggle(platform::BiosData& bios, char mode, std::string& keyName, std::string& state, std::int16_t& status);

}  // namespace menu
