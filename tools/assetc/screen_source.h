#pragma once
// assets/screens/Form.00N.scr to Form.00N: a legend of colour characters,
// then a picture of 25 lines and 25 lines of colour characters, into one
// 4000-byte screen image laid out as display memory.

#include <array>
#include <cstdint>
#include <string>

#include "source_file.h"

namespace assetc {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

struct ScreenImage {
  // Character and attribute of each cell, row after row.
  std::array<std::uint8_t, kScreenColumns * kScreenRows * 2> bytes{};

  std::uint8_t CharAt(int column, int row) const { return bytes[((row - 1) * kScreenColumns + column - 1) * 2]; }
};

// The image, or a SourceError naming the line at fault.
ScreenImage ParseScreenSource(const SourceFile& source);

}  // namespace assetc
