#pragma once
// The drawing operators of a page or form content stream, written as PDF
// text: rules and boxes, gray fills, dashes, and lines of text in the two
// standard fonts (F1 Helvetica, F2 Helvetica-Bold, the names the page's
// and the frame's resources give them). Coordinates are the PDF's own:
// points from the bottom left. Numbers are written to a thousandth of a
// point, text positions exactly as the reader adds them up.

#include <cstdint>
#include <string>
#include <string_view>

#include "pdf/form_layout.h"

namespace pdf {

class ContentStream {
 public:
  void LineWidth(float width);
  void GrayFill(float gray);
  // A dash pattern of `on` and `off` points; 0 and 0 for solid lines.
  void Dash(int on, int off);
  void Rectangle(float x, float y, float width, float height);
  void MoveTo(float x, float y);
  void LineTo(float x, float y);
  void Stroke();
  void FillAndStroke();

  void BeginText();
  void EndText();
  void Font(Weight weight, float size);
  // Shows WinAnsi bytes with their baseline starting at x, y (in text mode).
  void ShowText(float x, float y, std::string_view winAnsi);

  // Draws the form XObject `name` (its resource name without the slash).
  void DrawForm(std::string_view name);

  const std::string& Bytes() const { return bytes_; }
  void Clear();

 private:
  void Number(float value);
  void Thousandths(std::int64_t value);
  void Operator(std::string_view op);

  std::string bytes_;
  // The start of the current text line, in thousandths of a point.
  std::int64_t lineX_ = 0;
  std::int64_t lineY_ = 0;
};

}  // namespace pdf
