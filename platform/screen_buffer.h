#pragma once
// The 80 by 25 text screen as display memory: 4000 bytes, row after row,
// each cell a character byte followed by an attribute byte.

#include <array>
#include <cstdint>
#include <string>

namespace platform {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kScreenBytes = kScreenColumns * kScreenRows * 2;
inline constexpr std::uint8_t kNormalAttribute = 7;

class ScreenBuffer {
 public:
  ScreenBuffer();

  // Raw display memory, as a block copy reads or writes it.
  std::uint8_t* Bytes() { return bytes_.data(); }
  const std::uint8_t* Bytes() const { return bytes_.data(); }

  // Cells by 1-based column and row.
  std::uint8_t CharAt(int column, int row) const;
  std::uint8_t AttrAt(int column, int row) const;
  void SetCell(int column, int row, std::uint8_t character, std::uint8_t attribute);
  void SetAttr(int column, int row, std::uint8_t attribute);

  // The 80 character bytes of a row as a string (code page 437 bytes).
  std::string RowText(int row) const;
  // The characters of `length` cells from (column, row).
  std::string TextAt(int column, int row, int length) const;

  // Counts every change; the renderer compares it to skip idle refreshes.
  std::uint64_t Generation() const { return generation_; }
  void Touch() { ++generation_; }

 private:
  static int Offset(int column, int row);
  std::array<std::uint8_t, kScreenBytes> bytes_;
  std::uint64_t generation_ = 0;
};

}  // namespace platform
