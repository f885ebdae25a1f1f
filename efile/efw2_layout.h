#pragma once
// The EFW2 record layouts of the SSA, one table of fields per record type
// and tax year. The writer and the reader walk these tables; a new tax
// year is a new table, not new code.

#include <span>
#include <string_view>

namespace efile {

// How a field is written: text left-justified and blank-filled (upper case
// unless the field keeps its case, as e-mail addresses do); a number
// right-justified and zero-filled when it has a value, blanks when it has
// none; money as whole cents, right-justified and zero-filled; blanks; a
// correction's money (EFW2C): cents as money is, but blank until given.
enum class FieldKind { kText, kNumber, kMoney, kBlank, kCorrectionMoney };

inline bool IsMoney(FieldKind kind) { return kind == FieldKind::kMoney || kind == FieldKind::kCorrectionMoney; }

struct LayoutField {
  // Stable name the mappings and the totals use; a total in RT or RU has
  // the key of the RW or RO field it adds up.
  std::string_view key;
  // The field's title in the SSA's layout, as the explanation shows it.
  std::string_view title;
  int start;   // 1-based position in the record
  int length;
  FieldKind kind;
  bool keeps_case = false;
};

inline constexpr int kEfw2RecordLength = 512;

// One record type: its identifier (positions 1-2, or 1-3 in EFW2C) and its
// fields, in position order, tiling all `length` positions.
struct RecordLayout {
  std::string_view id;
  std::span<const LayoutField> fields;
  int length = kEfw2RecordLength;

  // The field with `key`, or nullptr.
  const LayoutField* Find(std::string_view key) const;
};

struct Efw2Layout {
  int tax_year;
  RecordLayout ra, re, rw, ro, rt, ru, rf;

  // The layouts in file order, for lookups by identifier.
  const RecordLayout* ById(std::string_view id) const;
};

// The layout of `tax_year`, or nullptr for a year without one.
const Efw2Layout* Efw2LayoutFor(int tax_year);

// The tables of each supported year (generated from efw2_layout.tsv).
const Efw2Layout& Efw2LayoutTy2025();
const Efw2Layout& Efw2LayoutTy2026();

}  // namespace efile
