#include "pdf/standard_fonts.h"

#include <array>
#include <cstdint>

namespace pdf {

namespace {

using Widths = std::array<std::uint16_t, 224>;

// Advance widths in thousandths of the type size, by WinAnsiEncoding code
// from 0x20 (the core fonts' published metrics). Codes the encoding leaves
// unused have a blank's width; the copies never print them.
constexpr Widths kHelvetica{
    278,  278, 355, 556, 556, 889,  667, 191, 333, 333,  389, 584, 278,  333, 278, 278,  // 0x20
    556,  556, 556, 556, 556, 556,  556, 556, 556, 556,  278, 278, 584,  584, 584, 556,  // 0x30
    1015, 667, 667, 722, 722, 667,  611, 778, 722, 278,  500, 667, 556,  833, 722, 778,  // 0x40
    667,  778, 722, 667, 611, 722,  667, 944, 667, 667,  611, 278, 278,  278, 469, 556,  // 0x50
    333,  556, 556, 500, 556, 556,  278, 556, 556, 222,  222, 500, 222,  833, 556, 556,  // 0x60
    556,  556, 333, 500, 278, 556,  500, 722, 500, 500,  500, 334, 260,  334, 584, 278,  // 0x70
    556,  278, 222, 556, 333, 1000, 556, 556, 333, 1000, 667, 333, 1000, 278, 611, 278,  // 0x80
    278,  222, 222, 333, 333, 350,  556, 1000, 333, 1000, 500, 333, 944, 278, 500, 667,  // 0x90
    278,  333, 556, 556, 556, 556,  260, 556, 333, 737,  370, 556, 584,  278, 737, 333,  // 0xA0
    400,  584, 333, 333, 333, 556,  537, 278, 333, 333,  365, 556, 834,  834, 834, 611,  // 0xB0
    667,  667, 667, 667, 667, 667,  1000, 722, 667, 667, 667, 667, 278,  278, 278, 278,  // 0xC0
    722,  722, 778, 778, 778, 778,  778, 584, 778, 722,  722, 722, 722,  667, 667, 611,  // 0xD0
    556,  556, 556, 556, 556, 556,  889, 500, 556, 556,  556, 556, 278,  278, 278, 278,  // 0xE0
    556,  556, 556, 556, 556, 556,  556, 584, 611, 556,  556, 556, 556,  500, 556, 500,  // 0xF0
};

constexpr Widths kHelveticaBold{
    278, 333, 474, 556, 556, 889,  722, 238, 333, 333,  389, 584, 278,  333, 278, 278,  // 0x20
    556, 556, 556, 556, 556, 556,  556, 556, 556, 556,  333, 333, 584,  584, 584, 611,  // 0x30
    975, 722, 722, 722, 722, 667,  611, 778, 722, 278,  556, 722, 611,  833, 722, 778,  // 0x40
    667, 778, 722, 667, 611, 722,  667, 944, 667, 667,  611, 333, 278,  333, 584, 556,  // 0x50
    333, 556, 611, 556, 611, 556,  333, 611, 611, 278,  278, 556, 278,  889, 611, 611,  // 0x60
    611, 611, 389, 556, 333, 611,  556, 778, 556, 556,  500, 389, 280,  389, 584, 278,  // 0x70
    556, 278, 278, 556, 500, 1000, 556, 556, 333, 1000, 667, 333, 1000, 278, 611, 278,  // 0x80
    278, 278, 278, 500, 500, 350,  556, 1000, 333, 1000, 556, 333, 944, 278, 500, 667,  // 0x90
    278, 333, 556, 556, 556, 556,  280, 556, 333, 737,  370, 556, 584,  278, 737, 333,  // 0xA0
    400, 584, 333, 333, 333, 611,  556, 278, 333, 333,  365, 556, 834,  834, 834, 611,  // 0xB0
    722, 722, 722, 722, 722, 722,  1000, 722, 667, 667, 667, 667, 278,  278, 278, 278,  // 0xC0
    722, 722, 778, 778, 778, 778,  778, 584, 778, 722,  722, 722, 722,  667, 667, 611,  // 0xD0
    556, 556, 556, 556, 556, 556,  889, 556, 556, 556,  556, 556, 278,  278, 278, 278,  // 0xE0
    611, 611, 611, 611, 611, 611,  611, 584, 611, 611,  611, 611, 611,  556, 611, 556,  // 0xF0
};

const Widths& WidthsOf(Weight weight) { return weight == Weight::kBold ? kHelveticaBold : kHelvetica; }

std::uint16_t WidthOf(const Widths& widths, char c) {
  auto code = static_cast<unsigned char>(c);
  return code < 0x20 ? widths[0] : widths[code - 0x20];
}

}  // namespace

std::string_view StandardFontName(Weight weight) {
  return weight == Weight::kBold ? "Helvetica-Bold" : "Helvetica";
}

float TextWidth(Weight weight, std::string_view text, float size) {
  const Widths& widths = WidthsOf(weight);
  unsigned total = 0;
  for (char c : text) total += WidthOf(widths, c);
  return static_cast<float>(total) * size / 1000;
}

std::size_t BytesThatFit(Weight weight, std::string_view text, float width, float size) {
  const Widths& widths = WidthsOf(weight);
  float taken = 0;
  std::size_t upToBlank = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == ' ') upToBlank = at + 1;
    taken += static_cast<float>(WidthOf(widths, text[at])) * size / 1000;
    if (taken > width) return upToBlank;
  }
  return text.size();
}

}  // namespace pdf
