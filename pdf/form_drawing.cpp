#include "pdf/form_drawing.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/box_table.h"
#include "pdf/win_ansi.h"

namespace pdf {

namespace {

constexpr float kLineSpacing = 1.15F;
constexpr float kAscent = 0.8F;  // of the font size: first baseline below a frame's top
constexpr float kRuleWidth = 0.5F;

float PdfY(float y) { return kLetterHeight - y; }

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (true) {
    std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

float TextWidth(HPDF_Font font, const std::string& bytes, float size) {
  HPDF_TextWidth width = HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(bytes.data()),
                                             static_cast<HPDF_UINT>(bytes.size()));
  return static_cast<float>(width.width) * size / 1000;
}

// Breaks WinAnsi bytes into lines no wider than `width`, at blanks.
std::vector<std::string> Wrapped(HPDF_Font font, const std::string& bytes, float size, float width) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    HPDF_REAL fitted = 0;
    HPDF_UINT fits = HPDF_Font_MeasureText(font, reinterpret_cast<const HPDF_BYTE*>(bytes.data() + at),
                                           static_cast<HPDF_UINT>(bytes.size() - at), width, size, 0, 0,
                                           HPDF_TRUE, &fitted);
    if (fits == 0) fits = static_cast<HPDF_UINT>(bytes.size() - at);  // one word wider than the frame
    std::string line = bytes.substr(at, fits);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    at += fits;
    while (at < bytes.size() && bytes[at] == ' ') ++at;
  }
  return lines;
}

float AlignedX(const Rect& frame, Align align, float width) {
  switch (align) {
    case Align::kRight:
      return frame.x + frame.width - width;
    case Align::kCenter:
      return frame.x + (frame.width - width) / 2;
    case Align::kLeft:
      break;
  }
  return frame.x;
}

// The font last set in the stream being drawn, so that it is set again
// only when it changes. Each drawing starts afresh: a stream never relies
// on the state another one leaves.
struct TextState {
  HPDF_Page page = nullptr;
  HPDF_Font font = nullptr;
  float size = 0;

  void SetFont(HPDF_Font wanted, float wanted_size) {
    if (wanted == font && wanted_size == size) return;
    HPDF_Page_SetFontAndSize(page, wanted, wanted_size);
    font = wanted;
    size = wanted_size;
  }
};

// Shows the lines from the frame's top down; the page is in text mode.
void ShowLines(TextState& state, HPDF_Font font, float size, const Rect& frame, Align align,
               const std::vector<std::string>& lines) {
  HPDF_Page page = state.page;
  float baseline = frame.y + size * kAscent;
  for (const std::string& line : lines) {
    float shown = size;
    float width = TextWidth(font, line, size);
    if (width > frame.width && width > 0) {
      shown = size * frame.width / width;
      width = frame.width;
    }
    state.SetFont(font, shown);
    HPDF_Page_TextOut(page, AlignedX(frame, align, width), PdfY(baseline), line.c_str());
    baseline += size * kLineSpacing;
  }
}

void StrokeBox(HPDF_Page page, const RuledBox& box) {
  const Rect& frame = box.frame;
  if (box.shaded) {
    HPDF_Page_SetGrayFill(page, 0.8F);
    HPDF_Page_Rectangle(page, frame.x, PdfY(frame.y + frame.height), frame.width, frame.height);
    HPDF_Page_FillStroke(page);
    HPDF_Page_SetGrayFill(page, 0);
    return;
  }
  HPDF_Page_Rectangle(page, frame.x, PdfY(frame.y + frame.height), frame.width, frame.height);
  HPDF_Page_Stroke(page);
}

void StrokeRule(HPDF_Page page, const Rule& rule) {
  const HPDF_UINT16 dashed[] = {4, 3};
  const HPDF_UINT16 dotted[] = {1, 2};
  if (rule.dash == Dash::kDashed) HPDF_Page_SetDash(page, dashed, 2, 0);
  if (rule.dash == Dash::kDotted) HPDF_Page_SetDash(page, dotted, 2, 0);
  HPDF_Page_MoveTo(page, rule.x1, PdfY(rule.y1));
  HPDF_Page_LineTo(page, rule.x2, PdfY(rule.y2));
  HPDF_Page_Stroke(page);
  HPDF_Page_SetDash(page, nullptr, 0, 0);
}

// The box number in bold, then the caption, wrapped to the box's width.
void ShowCaption(const PdfDocument& document, TextState& state, const RuledBox& box) {
  constexpr float kInset = 1.5F;
  float width = box.caption_width > 0 ? box.caption_width : box.frame.width;
  Rect frame{box.frame.x + kInset, box.frame.y + kInset, width - 2 * kInset, box.frame.height};
  HPDF_Font bold = document.Font(Weight::kBold);
  HPDF_Font regular = document.Font(Weight::kRegular);
  float number_width = 0;
  if (!box.number.empty()) {
    std::string number = ToWinAnsi(box.number);
    ShowLines(state, bold, kCaptionSize, frame, Align::kLeft, {number});
    number_width = TextWidth(bold, number, kCaptionSize) + 2;
  }
  if (box.caption.empty()) return;
  // The first line starts after the number; the next ones under it.
  std::string caption = ToWinAnsi(box.caption);
  std::vector<std::string> lines = Wrapped(regular, caption, kCaptionSize, frame.width - number_width);
  Rect first{frame.x + number_width, frame.y, frame.width - number_width, frame.height};
  ShowLines(state, regular, kCaptionSize, first, Align::kLeft, {lines.front()});
  if (lines.size() == 1) return;
  std::string rest = caption.substr(lines.front().size());
  while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  Rect next{frame.x, frame.y + kCaptionSize * kLineSpacing, frame.width, frame.height};
  ShowLines(state, regular, kCaptionSize, next, Align::kLeft, Wrapped(regular, rest, kCaptionSize, frame.width));
}

void ShowFixedText(const PdfDocument& document, TextState& state, const FixedText& text) {
  HPDF_Font font = document.Font(text.weight);
  std::vector<std::string> lines;
  for (std::string_view line : SplitLines(text.text)) {
    for (std::string& part : Wrapped(font, ToWinAnsi(line), text.size, text.frame.width)) {
      lines.push_back(std::move(part));
    }
  }
  ShowLines(state, font, text.size, text.frame, text.align, lines);
}

const BoxValue* ValueOf(const FormValues& values, std::string_view id) {
  for (const BoxValue& value : values) {
    if (value.id == id) return &value;
  }
  return nullptr;
}

void RequireSlots(const FormLayout& layout, const FormValues& values) {
  for (const BoxValue& value : values) {
    bool placed = false;
    for (const ValueSlot& slot : layout.slots) placed = placed || slot.id == value.id;
    if (!placed) throw std::logic_error("no box for the value " + std::string(value.id));
  }
}

}  // namespace

void DrawFormFrame(const PdfDocument& document, HPDF_Page page, const FormLayout& layout) {
  HPDF_Page_SetLineWidth(page, kRuleWidth);
  for (const RuledBox& box : layout.boxes) StrokeBox(page, box);
  for (const Rule& rule : layout.rules) StrokeRule(page, rule);
  TextState state{page};
  HPDF_Page_BeginText(page);
  for (const RuledBox& box : layout.boxes) ShowCaption(document, state, box);
  for (const FixedText& text : layout.texts) ShowFixedText(document, state, text);
  HPDF_Page_EndText(page);
}

void DrawValues(const PdfDocument& document, HPDF_Page page, const FormLayout& layout, const FormValues& values) {
  RequireSlots(layout, values);
  HPDF_Font font = document.Font(Weight::kRegular);
  TextState state{page};
  HPDF_Page_BeginText(page);
  for (const ValueSlot& slot : layout.slots) {
    const BoxValue* value = ValueOf(values, slot.id);
    if (value == nullptr || value->text.empty()) continue;
    std::vector<std::string> lines;
    for (std::string_view line : SplitLines(value->text)) lines.push_back(ToWinAnsi(line));
    ShowLines(state, font, slot.size, slot.frame, slot.align, lines);
  }
  HPDF_Page_EndText(page);
}

}  // namespace pdf
