#include "platform/screen_buffer.h"

namespace platform {

ScreenBuffer::ScreenBuffer() {
  for (int i = 0; i < kScreenBytes; i += 2) {
    bytes_[i] = ' ';
    bytes_[i + 1] = kNormalAttribute;
  }
}

int ScreenBuffer::Offset(int column, int row) { return (row - 1) * kScreenColumns * 2 + (column - 1) * 2; }

std::uint8_t ScreenBuffer::CharAt(int column, int row) const { return bytes_[Offset(column, row)]; }

std::uint8_t ScreenBuffer::AttrAt(int column, int row) const { return bytes_[Offset(column, row) + 1]; }

void ScreenBuffer::SetCell(int column, int row, std::uint8_t character, std::uint8_t attribute) {
  int at = Offset(column, row);
  bytes_[at] = character;
  bytes_[at + 1] = attribute;
  ++generation_;
}

void ScreenBuffer::SetAttr(int column, int row, std::uint8_t attribute) {
  bytes_[Offset(column, row) + 1] = attribute;
  ++generation_;
}

std::string ScreenBuffer::RowText(int row) const { return TextAt(1, row, kScreenColumns); }

std::string ScreenBuffer::TextAt(int column, int row, int length) const {
  std::string text;
  for (int c = column; c < column + length && c <= kScreenColumns; ++c) text.push_back(static_cast<char>(CharAt(c, row)));
  return text;
}

}  // namespace platform
