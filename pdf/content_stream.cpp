#include "pdf/content_stream.h"

#include <cmath>

namespace pdf {

namespace {

std::int64_t ToThousandths(float value) { return std::llround(static_cast<double>(value) * 1000); }

}  // namespace

void ContentStream::Thousandths(std::int64_t value) {
  if (value < 0) {
    bytes_ += '-';
    value = -value;
  }
  char digits[24];
  int count = 0;
  std::int64_t whole = value / 1000;
  do {
    digits[count++] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole > 0);
  while (count > 0) bytes_ += digits[--count];
  int fraction = static_cast<int>(value % 1000);
  if (fraction != 0) {
    bytes_ += '.';
    for (int divisor = 100; fraction != 0; divisor /= 10) {
      bytes_ += static_cast<char>('0' + fraction / divisor);
      fraction %= divisor;
    }
  }
  bytes_ += ' ';
}

void ContentStream::Number(float value) { Thousandths(ToThousandths(value)); }

void ContentStream::Operator(std::string_view op) {
  bytes_ += op;
  bytes_ += '\n';
}

void ContentStream::LineWidth(float width) {
  Number(width);
  Operator("w");
}

void ContentStream::GrayFill(float gray) {
  Number(gray);
  Operator("g");
}

void ContentStream::Dash(int on, int off) {
  if (on == 0 && off == 0) {
    Operator("[] 0 d");
    return;
  }
  bytes_ += '[';
  bytes_ += std::to_string(on);
  bytes_ += ' ';
  bytes_ += std::to_string(off);
  Operator("] 0 d");
}

void ContentStream::Rectangle(float x, float y, float width, float height) {
  Number(x);
  Number(y);
  Number(width);
  Number(height);
  Operator("re");
}

void ContentStream::MoveTo(float x, float y) {
  Number(x);
  Number(y);
  Operator("m");
}

void ContentStream::LineTo(float x, float y) {
  Number(x);
  Number(y);
  Operator("l");
}

void ContentStream::Stroke() { Operator("S"); }

void ContentStream::FillAndStroke() { Operator("B"); }

void ContentStream::BeginText() {
  Operator("BT");
  lineX_ = 0;
  lineY_ = 0;
}

void ContentStream::EndText() { Operator("ET"); }

void ContentStream::Font(Weight weight, float size) {
  bytes_ += weight == Weight::kBold ? "/F2 " : "/F1 ";
  Number(size);
  Operator("Tf");
}

void ContentStream::ShowText(float x, float y, std::string_view winAnsi) {
  // Td moves from the start of the current line: the difference of what
  // was written, so that rounding never adds up.
  std::int64_t toX = ToThousandths(x);
  std::int64_t toY = ToThousandths(y);
  Thousandths(toX - lineX_);
  Thousandths(toY - lineY_);
  Operator("Td");
  lineX_ = toX;
  lineY_ = toY;
  bytes_ += '(';
  for (char c : winAnsi) {
    if (c == '(' || c == ')' || c == '\\') bytes_ += '\\';
    bytes_ += c;
  }
  Operator(") Tj");
}

void ContentStream::DrawForm(std::string_view name) {
  bytes_ += "q /";
  bytes_ += name;
  Operator(" Do Q");
}

void ContentStream::Clear() {
  bytes_.clear();
  lineX_ = 0;
  lineY_ = 0;
}

}  // namespace pdf
