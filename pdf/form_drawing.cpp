#include "pdf/form_drawing.h"

#include <stdexcept>

#include "pdf/box_table.h"
#include "pdf/standard_fonts.h"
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

// Breaks WinAnsi bytes into lines no wider than `width`, at blanks.
std::vector<std::string> Wrapped(Weight weight, const std::string& bytes, float size, float width) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::string_view rest = std::string_view(bytes).substr(at);
    std::size_t fits = BytesThatFit(weight, rest, width, size);
    if (fits == 0) fits = rest.size();  // one word wider than the frame
    std::string line(rest.substr(0, fits));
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
  ContentStream& stream;
  bool set = false;
  Weight weight = Weight::kRegular;
  float size = 0;

  void SetFont(Weight wanted, float wanted_size) {
    if (set && wanted == weight && wanted_size == size) return;
    stream.Font(wanted, wanted_size);
    set = true;
    weight = wanted;
    size = wanted_size;
  }
};

// Shows the lines from the frame's top down, each set smaller when it is
// wider than the frame; the stream is in text mode.
template <typename Lines>
void ShowLines(TextState& state, Weight weight, float size, const Rect& frame, Align align, const Lines& lines) {
  float baseline = frame.y + size * kAscent;
  for (const auto& line : lines) {
    float shown = size;
    float width = TextWidth(weight, line, size);
    if (width > frame.width && width > 0) {
      shown = size * frame.width / width;
      width = frame.width;
    }
    state.SetFont(weight, shown);
    state.stream.ShowText(AlignedX(frame, align, width), PdfY(baseline), line);
    baseline += size * kLineSpacing;
  }
}

void StrokeBox(ContentStream& stream, const RuledBox& box) {
  const Rect& frame = box.frame;
  if (box.shaded) stream.GrayFill(0.8F);
  stream.Rectangle(frame.x, PdfY(frame.y + frame.height), frame.width, frame.height);
  if (!box.shaded) {
    stream.Stroke();
    return;
  }
  stream.FillAndStroke();
  stream.GrayFill(0);
}

void StrokeRule(ContentStream& stream, const Rule& rule) {
  if (rule.dash == Dash::kDashed) stream.Dash(4, 3);
  if (rule.dash == Dash::kDotted) stream.Dash(1, 2);
  stream.MoveTo(rule.x1, PdfY(rule.y1));
  stream.LineTo(rule.x2, PdfY(rule.y2));
  stream.Stroke();
  if (rule.dash != Dash::kSolid) stream.Dash(0, 0);
}

// The box number in bold, then the caption, wrapped to the box's width.
void ShowCaption(TextState& state, const RuledBox& box) {
  constexpr float kInset = 1.5F;
  float width = box.caption_width > 0 ? box.caption_width : box.frame.width;
  Rect frame{box.frame.x + kInset, box.frame.y + kInset, width - 2 * kInset, box.frame.height};
  float number_width = 0;
  if (!box.number.empty()) {
    std::string number = ToWinAnsi(box.number);
    ShowLines(state, Weight::kBold, kCaptionSize, frame, Align::kLeft, std::vector<std::string>{number});
    number_width = TextWidth(Weight::kBold, number, kCaptionSize) + 2;
  }
  if (box.caption.empty()) return;
  // The first line starts after the number; the next ones under it.
  std::string caption = ToWinAnsi(box.caption);
  std::vector<std::string> lines = Wrapped(Weight::kRegular, caption, kCaptionSize, frame.width - number_width);
  Rect first{frame.x + number_width, frame.y, frame.width - number_width, frame.height};
  ShowLines(state, Weight::kRegular, kCaptionSize, first, Align::kLeft, std::vector<std::string>{lines.front()});
  if (lines.size() == 1) return;
  std::string rest = caption.substr(lines.front().size());
  while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  Rect next{frame.x, frame.y + kCaptionSize * kLineSpacing, frame.width, frame.height};
  ShowLines(state, Weight::kRegular, kCaptionSize, next, Align::kLeft,
            Wrapped(Weight::kRegular, rest, kCaptionSize, frame.width));
}

void ShowFixedText(TextState& state, const FixedText& text) {
  std::vector<std::string> lines;
  for (std::string_view line : SplitLines(text.text)) {
    for (std::string& part : Wrapped(text.weight, ToWinAnsi(line), text.size, text.frame.width)) {
      lines.push_back(std::move(part));
    }
  }
  ShowLines(state, text.weight, text.size, text.frame, text.align, lines);
}

}  // namespace

void DrawFormFrame(const FormLayout& layout, ContentStream& stream) {
  stream.LineWidth(kRuleWidth);
  for (const RuledBox& box : layout.boxes) StrokeBox(stream, box);
  for (const Rule& rule : layout.rules) StrokeRule(stream, rule);
  TextState state{stream};
  stream.BeginText();
  for (const RuledBox& box : layout.boxes) ShowCaption(state, box);
  for (const FixedText& text : layout.texts) ShowFixedText(state, text);
  stream.EndText();
}

SlotIndex::SlotIndex(const FormLayout& layout) {
  for (const ValueSlot& slot : layout.slots) slots_[slot.id].push_back(&slot);
}

const std::vector<const ValueSlot*>* SlotIndex::SlotsOf(std::string_view id) const {
  auto found = slots_.find(id);
  return found == slots_.end() ? nullptr : &found->second;
}

void DrawValues(const SlotIndex& slots, const FormValues& values, ContentStream& stream) {
  for (const BoxValue& value : values) {
    if (slots.SlotsOf(value.id) == nullptr) throw std::logic_error("no box for the value " + std::string(value.id));
  }
  TextState state{stream};
  stream.BeginText();
  std::vector<std::string> lines;
  for (const BoxValue& value : values) {
    if (value.text.empty()) continue;
    lines.clear();
    for (std::string_view line : SplitLines(value.text)) lines.push_back(ToWinAnsi(line));
    for (const ValueSlot* slot : *slots.SlotsOf(value.id)) {
      ShowLines(state, Weight::kRegular, slot->size, slot->frame, slot->align, lines);
    }
  }
  stream.EndText();
}

}  // namespace pdf
