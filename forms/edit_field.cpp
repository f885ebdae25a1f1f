#include "forms/edit_field.h"

#include <vector>

#include "forms/number_text.h"
#include "platform/terminal.h"

namespace forms {

namespace {

constexpr char kBell = 7;
constexpr int kRefused = 0;

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsDigit(int key) { return key >= '0' && key <= '9'; }
bool IsPrintable(int key) { return key >= 32 && key <= 126; }
bool IsIntegerKind(char kind) { return kind == 'B' || kind == 'W' || kind == 'I' || kind == 'L'; }
bool IsLetter(int key) { return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z'); }
bool IsTextClass(char format) {
  return format == 'A' || format == 'U' || format == 'L' || format == 'N' || format == 'I';
}

// Kinds and classes the editor knows; any other field takes no value.
bool IsSupported(char kind, char format) {
  return kind == 'R' || IsIntegerKind(kind) || (kind == 'S' && IsTextClass(format));
}

// Whether a value of the kind may leave the field.
bool PassesRangeCheck(char kind, const std::optional<data::Real6>& parsed) {
  double value = parsed ? parsed->ToDouble() : 0.0;
  switch (kind) {
    case 'B':
      return value >= 0 && value < 256;
    case 'W':
      return value >= 0 && value <= 65535;
    case 'I':
      return value >= -32767 && value <= 32767;
    case 'L':
      return value >= -2147483648.0 && value <= 2147483647.0;
    case 'R':
      return parsed.has_value();
    case 'S':
      return true;
    default:
      return false;
  }
}

// The editing state that a Backspace gives back: how many positions were
// used and whether the point counted as typed, before a character came.
struct Position {
  std::int16_t count = 0;
  bool pointTyped = false;
};

class FieldEditor {
 public:
  FieldEditor(platform::Console& console, std::int16_t column, std::int16_t row, std::int16_t width, char kind,
              char format)
      : console_(console),
        column_(column & 0xFF),
        row_(row & 0xFF),
        width_(width),
        kind_(UpperCase(kind)),
        format_(UpperCase(format)),
        decimals_(IsDigit(format_) ? format_ - '0' : 0),
        pointPosition_(decimals_ > 0 ? static_cast<std::int16_t>(width - decimals_ - 1) : 0),
        supported_(IsSupported(kind_, format_)) {}

  FieldExit Run(std::string& text, data::Real6& amount);

 private:
  void StartPass();
  // One keystroke; true when the operator left the field with it.
  bool HandleKey(FieldExit& exitCode);
  // The key as it is shown and stored, or kRefused.
  int Filter(int key) const;
  bool AcceptsAmountKey(int key) const;
  void FillField();
  void TypeCharacter(char character);
  void EraseLastCharacter();
  void Append(char character);

  platform::Console& console_;
  const int column_;
  const int row_;
  const std::int16_t width_;
  const char kind_;
  const char format_;
  const int decimals_;
  const std::int16_t pointPosition_;
  const bool supported_;

  std::int16_t count_ = 0;
  bool pointTyped_ = false;
  std::string text_;
  std::vector<Position> before_;  // one per character of text_
};

void FieldEditor::StartPass() {
  console_.GotoXY(column_, row_);
  count_ = 0;
  pointTyped_ = decimals_ == 0;
  text_.clear();
  before_.clear();
}

FieldExit FieldEditor::Run(std::string& text, data::Real6& amount) {
  text.clear();
  amount = data::Real6();
  for (;;) {
    StartPass();
    if (kind_ == 'R' && width_ <= 0) return ExitDone;
    // A field of an unknown kind or class never fills; it waits for Esc or Alt-H.
    while (count_ < width_ || !supported_) {
      FieldExit exitCode = ExitDone;
      if (HandleKey(exitCode)) return exitCode;
    }
    std::optional<data::Real6> parsed = ParseNumber(text_);
    if (PassesRangeCheck(kind_, parsed)) {
      text = text_;
      amount = parsed.value_or(data::Real6());
      return ExitDone;
    }
    console_.Write(kBell);  // the rejected text stays until the next accepted key
  }
}

bool FieldEditor::HandleKey(FieldExit& exitCode) {
  int key = console_.ReadKey();
  if (key == platform::kKeyEscape) {
    exitCode = ExitEscape;
    return true;
  }
  if (key == platform::kKeyExtended) {
    if (console_.ReadKey() == platform::kScanAltH) {
      exitCode = ExitHelp;
      return true;
    }
    key = kRefused;
  }
  key = Filter(key);
  if (key != kRefused && count_ == 0) FillField();
  if (IsPrintable(key)) {
    TypeCharacter(static_cast<char>(key));
  } else if (key == platform::kKeyBackspace) {
    if (count_ <= 0 || text_.empty()) {
      exitCode = ExitBack;
      return true;
    }
    EraseLastCharacter();
  } else if (key == platform::kKeyEnter) {
    if (count_ <= 0) {
      exitCode = ExitSkip;
      return true;
    }
    count_ = width_;
  } else {
    console_.Write(kBell);
  }
  return false;
}

bool FieldEditor::AcceptsAmountKey(int key) const {
  if (IsDigit(key)) return true;
  if (key == '.') return !pointTyped_;
  return key == '-' && count_ == 0;
}

int FieldEditor::Filter(int key) const {
  if (!supported_) return kRefused;
  if (key == platform::kKeyBackspace || key == platform::kKeyEnter) return key;
  bool firstPosition = count_ == 0;
  switch (kind_) {
    case 'B':
    case 'W':
      return IsDigit(key) ? key : kRefused;
    case 'I':
    case 'L':
      return IsDigit(key) || (key == '-' && firstPosition) ? key : kRefused;
    case 'R':
      return AcceptsAmountKey(key) ? key : kRefused;
    default:
      break;
  }
  if (format_ == 'N') return IsDigit(key) || key == '-' ? key : kRefused;
  // An identification number: letters (turned to upper case), digits and '-'.
  if (format_ == 'I') return IsDigit(key) || key == '-' || IsLetter(key) ? UpperCase(static_cast<char>(key)) : kRefused;
  if (!IsPrintable(key)) return kRefused;
  if (format_ == 'U') return UpperCase(static_cast<char>(key));
  if (format_ == 'L') return LowerCase(static_cast<char>(key));
  return key;
}

void FieldEditor::FillField() {
  for (int i = 0; i < width_; ++i) console_.Write(static_cast<char>(kFillCharacter));
  console_.GotoXY(column_, row_);
}

void FieldEditor::Append(char character) {
  before_.push_back({count_, pointTyped_});
  text_.push_back(character);
}

void FieldEditor::TypeCharacter(char character) {
  Position previous{count_, pointTyped_};
  ++count_;
  console_.Write(character);
  if (character == '.' && kind_ == 'R') {
    pointTyped_ = true;
    count_ = static_cast<std::int16_t>(pointPosition_ + 1);  // exactly `decimals` more complete the field
  }
  before_.push_back(previous);
  text_.push_back(character);
  if (kind_ == 'R' && count_ == pointPosition_ && !pointTyped_) {
    // The operator never types the point of a full integer part.
    Append('.');
    ++count_;
    pointTyped_ = true;
    console_.Write('.');
  }
}

// Gives back the last character and the editing state from before it, so
// that typing goes on as if it had never been typed.
void FieldEditor::EraseLastCharacter() {
  console_.Write('\b');
  console_.Write(static_cast<char>(kFillCharacter));
  console_.Write('\b');
  count_ = before_.back().count;
  pointTyped_ = before_.back().pointTyped;
  before_.pop_back();
  text_.pop_back();
}

}  // namespace

void EditField(platform::Machine& machine, std::int16_t column, std::int16_t row, std::int16_t width, char kind,
               char format, std::string& text, data::Real6& amount, FieldExit& exitCode) {
  FieldEditor editor(machine.console, column, row, width, kind, format);
  exitCode = editor.Run(text, amount);
}

}  // namespace forms
