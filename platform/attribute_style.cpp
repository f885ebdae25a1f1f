#include "platform/attribute_style.h"

#include <array>

namespace platform {
namespace {

constexpr int kBackgroundColours = 8;
// PC colour order (black, blue, green, cyan, red, magenta, brown, light
// grey) to ANSI order (black, red, green, yellow, blue, magenta, cyan, white).
constexpr std::array<int, 8> kPcToAnsi = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int kAnsiLightGrey = 7;

// As a monochrome adapter shows them (background 7 reverse, foreground 1
// underline, bit 3 bold), except that any coloured background is reverse
// too: the forms are drawn on blue around black input fields, which would
// otherwise look alike. Black on a coloured background stays readable as
// the reverse of the normal colours.
AttributeStyle MonochromeStyle(int foreground, int background, bool blink) {
  AttributeStyle style;
  style.bold = (foreground & 0x08) != 0;
  style.reverse = background != 0;
  style.underline = (foreground & 0x07) == 1 && !style.reverse;
  style.blink = blink;
  return style;
}

}  // namespace

AttributeStyle MapAttribute(std::uint8_t attribute, int colours) {
  int foreground = attribute & 0x0F;
  int background = (attribute >> 4) & 0x07;
  bool blink = (attribute & 0x80) != 0;
  if (colours == 0) return MonochromeStyle(foreground, background, blink);
  AttributeStyle style;
  style.foreground = kPcToAnsi[foreground & 0x07];
  style.background = kPcToAnsi[background];
  style.blink = blink;
  if (foreground & 0x08) {
    if (colours >= 16) {
      style.foreground += 8;
    } else {
      style.bold = true;
    }
  }
  return style;
}

int UsableColours(int terminalColours, int colourPairs) {
  if (terminalColours >= 16 && colourPairs >= 16 * kBackgroundColours) return 16;
  if (terminalColours >= 8 && colourPairs >= 8 * kBackgroundColours) return 8;
  return 0;
}

int ColourPairNumber(int foreground, int background, int colours) {
  return background * colours + (foreground ^ kAnsiLightGrey);
}

}  // namespace platform
