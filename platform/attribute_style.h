#pragma once
// How a screen attribute byte looks on a terminal. Bits 0-3 are the
// foreground, 4-6 the background, in the PC's colour order, bit 7 blink.
// `colours` is what the terminal offers: 16 (bright foregrounds are
// colours 8 to 15), 8 (bright foregrounds are bold) or 0 (monochrome: shown
// much as a monochrome adapter shows them, every coloured background in
// reverse so that the black input fields stand out of the forms).

#include <cstdint>

namespace platform {

struct AttributeStyle {
  int foreground = -1;  // ANSI colour number; -1 on a monochrome terminal
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool underline = false;
  bool reverse = false;
  bool operator==(const AttributeStyle&) const = default;
};

AttributeStyle MapAttribute(std::uint8_t attribute, int colours);

// 16, 8 or 0: the colours usable with the terminal's colour and colour
// pair counts, every foreground on every background needing its own pair.
int UsableColours(int terminalColours, int colourPairs);

// The colour pair of an ANSI foreground and background. Light grey on
// black, the screen's normal colours, is pair 0, so 8 colours fit in the
// 64 pairs of the Linux console and of screen.
int ColourPairNumber(int foreground, int background, int colours);

}  // namespace platform
