#pragma once
// One fixed-width record built or read by walking its layout: the same
// code writes and reads every EFW2 record type of every tax year.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "efile/efw2_layout.h"

namespace efile {

// A value that its field cannot hold (a letter in a number, a number
// longer than its field, a negative or too large amount), or a key the
// layout lacks. The mapping gives only checked values, so this is a fault
// in the figures or the program, never a reason to write the file.
class FieldValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text written other than given: its accented letters written as plain
// letters (`written` is then the plain text), or cut to its field.
struct ChangedText {
  enum class Change { kFolded, kCut };
  Change change;
  std::string_view record_id;
  const LayoutField* field;
  std::string given;
  std::string written;
};

// The field of `layout` with `key` and `kind`; a key the layout lacks, or
// a field of another kind, is a FieldValueError.
const LayoutField& FieldOfKind(const RecordLayout& layout, std::string_view key, FieldKind kind);

// Builds one record: every position blank, the identifier at its start and
// every money field zeros until a value is given (a correction's money
// field stays blank until then). One builder serves for many
// records of its layout, cleared between them.
class RecordBuilder {
 public:
  explicit RecordBuilder(const RecordLayout& layout);

  // Back to the record before any value was given.
  void Clear();


  // Upper case unless the field keeps its case; accented letters written
  // plain, then cut to the field (each noted in Changes()). A character
  // without a plain form is refused.
  void Text(std::string_view key, std::string_view text);
  // Digits, right-justified and zero-filled; empty leaves the field blank.
  void Number(std::string_view key, std::string_view digits);
  void Number(std::string_view key, std::int64_t value);
  // "1" when set, "0" when not.
  void Flag(std::string_view key, bool set);
  void Money(std::string_view key, std::int64_t cents);

  // The same, for a field of this builder's layout found once by
  // FieldOfKind, not looked up again.
  void Text(const LayoutField& field, std::string_view text);
  void Number(const LayoutField& field, std::string_view digits);
  void Number(const LayoutField& field, std::int64_t value);
  void Flag(const LayoutField& field, bool set);
  void Money(const LayoutField& field, std::int64_t cents);

  const RecordLayout& Layout() const { return layout_; }
  const std::string& Bytes() const { return bytes_; }
  const std::vector<ChangedText>& Changes() const { return changes_; }
  // The money fields given a value, each with the last value given.
  const std::vector<std::pair<const LayoutField*, std::int64_t>>& Amounts() const { return amounts_; }

 private:
  // Writes printable ASCII `text` into `field`, cut to it.
  void PutText(const LayoutField& field, std::string_view text);
  char* At(const LayoutField& field) { return bytes_.data() + field.start - 1; }

  const RecordLayout& layout_;
  std::string blank_;
  std::string bytes_;
  std::vector<ChangedText> changes_;
  std::vector<std::pair<const LayoutField*, std::int64_t>> amounts_;
};

// The positions of `field` in `record` (of its layout's length).
std::string_view FieldBytes(const LayoutField& field, std::string_view record);

// What is wrong with `record` as a record of `layout`: its identifier, a
// money field that is not all digits, a number field that is neither
// digits nor blanks, a blank field that is not blank. Empty when sound.
std::vector<std::string> RecordFaults(const RecordLayout& layout, std::string_view record);

// The cents of a money field of a sound record (0 for a blank correction
// money field).
std::int64_t MoneyOf(const LayoutField& field, std::string_view record);
// The value of a number field of a sound record; 0 when blank.
std::int64_t NumberOf(const LayoutField& field, std::string_view record);

}  // namespace efile
