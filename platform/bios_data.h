#pragma once
// The two BIOS data words the program looks at: the equipment byte at
// 0040:0010 and the keyboard flag word at 0040:0017. Both are emulated;
// the keyboard flags have no effect on the terminal.

#include <cstdint>

namespace platform {

inline constexpr std::uint8_t kEquipmentColour = 0x20;      // 80x25 colour
inline constexpr std::uint8_t kEquipmentMonochrome = 0x30;  // 80x25 monochrome
inline constexpr std::uint16_t kKeyFlagNumLock = 0x0020;

struct BiosData {
  std::uint8_t equipment = kEquipmentColour;
  std::uint16_t keyboardFlags = kKeyFlagNumLock;

  // B000 for a monochrome adapter (equipment bits 4 and 5 both set),
  // B800 otherwise. Both address the one screen buffer.
  std::uint16_t VideoSegment() const { return (equipment & 0x30) == 0x30 ? 0xB000 : 0xB800; }
};

}  // namespace platform
