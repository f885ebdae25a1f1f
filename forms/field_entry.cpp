#include "forms/field_entry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/amount_text.h"
#include "forms/edit_field.h"

namespace forms {

namespace {

bool IsIntegerKind(char kind) { return kind == 'B' || kind == 'I' || kind == 'L' || kind == 'W'; }

// The earliest node of the ring with `fieldNumber`, following the next
// links once round from the head; null when the ring has none.
const FieldSpec* FindField(platform::Machine& machine, TemplateMark mark, std::int16_t fieldNumber) {
  const FieldNode* start = RingHead(machine, mark);
  const FieldNode* node = start;
  do {
    if (node->Field.FieldNumber == fieldNumber) return &node->Field;
    node = node->Next;
  } while (node != start);
  return nullptr;
}

// The Format character as a number of decimals, held to 0..9.
int DecimalsOf(char format) { return std::clamp(static_cast<unsigned char>(format) - '0', 0, 9); }

void Show(platform::Console& console, const FieldSpec& field, const std::string& text, std::int32_t whole,
          data::Real6 amount) {
  bool left = field.Alignment == 'L';
  int column = field.Column & 0xFF;
  int row = field.Row & 0xFF;
  console.GotoXY(column, row);
  for (int i = 0; i < field.Width; ++i) console.Write(' ');
  console.GotoXY(column, row);
  int width = left ? 0 : field.Width;
  if (field.Kind == 'S') {
    console.WritePadded(text, width);
  } else if (IsIntegerKind(field.Kind)) {
    console.WriteNumber(whole, width);
  } else if (field.Kind == 'R') {
    console.Write(data::AmountText(amount, DecimalsOf(field.Format), width));
  }
}

// The amount as a 32-bit whole number, truncated toward zero.
std::int32_t TruncatedWhole(data::Real6 amount) {
  double value = std::trunc(amount.ToDouble());
  value = std::clamp<double>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
  return static_cast<std::int32_t>(value);
}

}  // namespace

void ShowField(platform::Machine& machine, TemplateMark mark, std::int16_t fieldNumber, const std::string& text,
               std::int32_t whole, data::Real6 amount) {
  const FieldSpec* field = FindField(machine, mark, fieldNumber);
  if (field != nullptr) Show(machine.console, *field, text, whole, amount);
}

void EnterField(platform::Machine& machine, TemplateMark mark, std::int16_t fieldNumber, std::string& text,
                std::int32_t& whole, data::Real6& amount, FieldExit& exitCode) {
  const FieldSpec* field = FindField(machine, mark, fieldNumber);
  if (field == nullptr) return;
  std::string typed;
  data::Real6 typedAmount;
  EditField(machine, field->Column, field->Row, field->Width, field->Kind, field->Format, typed, typedAmount,
            exitCode);
  if (exitCode == ExitDone) {
    text = typed;
    amount = typedAmount;
    if (IsIntegerKind(field->Kind)) whole = TruncatedWhole(typedAmount);
  }
  Show(machine.console, *field, text, whole, amount);
}

}  // namespace forms
