#include "efile/fixed_record.h"

#include <algorithm>
#include <charconv>

#include "filing/plain_letters.h"

namespace efile {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }
bool AllBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

std::string Where(std::string_view id, const LayoutField& field) {
  return std::string(id) + " " + std::to_string(field.start) + "-" +
         std::to_string(field.start + field.length - 1) + " " + std::string(field.title);
}

// Writes `digits` right-justified and zero-filled into the field.
void PutDigits(char* at, const LayoutField& field, std::string_view digits) {
  auto width = static_cast<std::size_t>(field.length);
  std::fill_n(at, width - digits.size(), '0');
  std::copy(digits.begin(), digits.end(), at + (width - digits.size()));
}

}  // namespace

RecordBuilder::RecordBuilder(const RecordLayout& layout)
    : layout_(layout), blank_(static_cast<std::size_t>(layout.length), ' ') {
  std::copy(layout.id.begin(), layout.id.end(), blank_.begin());
  for (const LayoutField& field : layout.fields) {
    if (field.kind == FieldKind::kMoney) std::fill_n(blank_.begin() + field.start - 1, field.length, '0');
  }
  bytes_ = blank_;
}

void RecordBuilder::Clear() {
  std::copy(blank_.begin(), blank_.end(), bytes_.begin());
  changes_.clear();
  amounts_.clear();
}

const LayoutField& FieldOfKind(const RecordLayout& layout, std::string_view key, FieldKind kind) {
  const LayoutField* field = layout.Find(key);
  if (field == nullptr || field->kind != kind) {
    throw FieldValueError(std::string(layout.id) + " has no field " + std::string(key) +
                          " of this kind");
  }
  return *field;
}

void RecordBuilder::Text(std::string_view key, std::string_view text) {
  Text(FieldOfKind(layout_, key, FieldKind::kText), text);
}
void RecordBuilder::Number(std::string_view key, std::string_view digits) {
  Number(FieldOfKind(layout_, key, FieldKind::kNumber), digits);
}
void RecordBuilder::Number(std::string_view key, std::int64_t value) {
  Number(FieldOfKind(layout_, key, FieldKind::kNumber), value);
}
void RecordBuilder::Flag(std::string_view key, bool set) { Flag(FieldOfKind(layout_, key, FieldKind::kNumber), set); }
void RecordBuilder::Money(std::string_view key, std::int64_t cents) {
  const LayoutField* field = layout_.Find(key);
  Money(field != nullptr && field->kind == FieldKind::kCorrectionMoney
            ? *field
            : FieldOfKind(layout_, key, FieldKind::kMoney),
        cents);
}

void RecordBuilder::Text(const LayoutField& field, std::string_view text) {
  if (!filing::IsPlainAscii(text)) {
    filing::PlainText plain = filing::PlainLetters(text);
    if (!plain.refused.empty()) {
      throw FieldValueError(Where(layout_.id, field) + ": \"" + std::string(text) + "\" holds \"" +
                            plain.refused +
                            "\", which the SSA does not take (letters without accents, digits and "
                            "punctuation only)");
    }
    changes_.push_back({ChangedText::Change::kFolded, layout_.id, &field, std::string(text), plain.text});
    PutText(field, plain.text);
    return;
  }
  PutText(field, text);
}

void RecordBuilder::PutText(const LayoutField& field, std::string_view text) {
  auto width = static_cast<std::size_t>(field.length);
  std::string_view kept = text.substr(0, std::min(width, text.size()));
  char* at = At(field);
  std::fill_n(at, width, ' ');
  if (field.keeps_case) {
    std::copy(kept.begin(), kept.end(), at);
  } else {
    std::transform(kept.begin(), kept.end(), at, Upper);
  }
  // Blanks past the field are no loss.
  std::string_view rest = text.substr(kept.size());
  if (!AllBlank(rest)) {
    changes_.push_back({ChangedText::Change::kCut, layout_.id, &field, std::string(text), {}});
  }
}

void RecordBuilder::Number(const LayoutField& field, std::string_view digits) {
  if (!AllDigits(digits) || digits.size() > static_cast<std::size_t>(field.length)) {
    throw FieldValueError(Where(layout_.id, field) + ": \"" + std::string(digits) +
                          "\" is not a number of at most " + std::to_string(field.length) +
                          " digits");
  }
  char* at = At(field);
  if (digits.empty()) {
    std::fill_n(at, field.length, ' ');
  } else {
    PutDigits(at, field, digits);
  }
}

void RecordBuilder::Number(const LayoutField& field, std::int64_t value) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  Number(field, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void RecordBuilder::Flag(const LayoutField& field, bool set) { Number(field, set ? "1" : "0"); }

void RecordBuilder::Money(const LayoutField& field, std::int64_t cents) {
  // The digits right-justified, written from the right; the field's zeros
  // before them.
  char* begin = At(field);
  char* at = begin + field.length;
  auto rest = static_cast<std::uint64_t>(cents);
  auto refuse = [&] {
    throw FieldValueError(Where(layout_.id, field) + ": " + std::to_string(cents) + " cents does not fit " +
                          std::to_string(field.length) + " digits");
  };
  if (cents < 0) refuse();
  // Two digits at a time.
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  while (rest >= 100) {
    if (at - begin < 2) refuse();
    std::size_t pair = static_cast<std::size_t>(rest % 100) * 2;
    rest /= 100;
    *--at = kPairs[pair + 1];
    *--at = kPairs[pair];
  }
  if (rest >= 10) {
    if (at - begin < 2) refuse();
    *--at = kPairs[rest * 2 + 1];
    *--at = kPairs[rest * 2];
  } else {
    if (at == begin) refuse();
    *--at = static_cast<char>('0' + rest);
  }
  std::fill(begin, at, '0');
  auto given = std::find_if(amounts_.begin(), amounts_.end(), [&](const auto& amount) { return amount.first == &field; });
  if (given == amounts_.end()) {
    amounts_.emplace_back(&field, cents);
  } else {
    given->second = cents;
  }
}

std::string_view FieldBytes(const LayoutField& field, std::string_view record) {
  return record.substr(static_cast<std::size_t>(field.start - 1),
                       static_cast<std::size_t>(field.length));
}

std::vector<std::string> RecordFaults(const RecordLayout& layout, std::string_view record) {
  std::vector<std::string> faults;
  if (record.size() != static_cast<std::size_t>(layout.length)) {
    faults.push_back(std::string(layout.id) + " is " + std::to_string(record.size()) +
                     " bytes long, not " + std::to_string(layout.length));
    return faults;
  }
  if (record.substr(0, layout.id.size()) != layout.id) {
    faults.push_back("not an " + std::string(layout.id) + " record");
    return faults;
  }
  for (const LayoutField& field : layout.fields) {
    std::string_view value = FieldBytes(field, record);
    bool sound = true;
    const char* wanted = "";
    switch (field.kind) {
      case FieldKind::kMoney:
        sound = AllDigits(value);
        wanted = "digits";
        break;
      case FieldKind::kNumber:
      case FieldKind::kCorrectionMoney:
        sound = AllDigits(value) || AllBlank(value);
        wanted = "digits or blanks";
        break;
      case FieldKind::kBlank:
        sound = AllBlank(value);
        wanted = "blanks";
        break;
      case FieldKind::kText:
        break;
    }
    if (!sound) {
      faults.push_back(Where(layout.id, field) + " holds \"" + std::string(value) + "\", not " +
                       wanted);
    }
  }
  return faults;
}

std::int64_t MoneyOf(const LayoutField& field, std::string_view record) {
  return NumberOf(field, record);
}

std::int64_t NumberOf(const LayoutField& field, std::string_view record) {
  std::string_view value = FieldBytes(field, record);
  std::int64_t number = 0;
  if (AllBlank(value)) return 0;
  std::from_chars(value.data(), value.data() + value.size(), number);
  return number;
}

}  // namespace efile
