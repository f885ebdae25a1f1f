#pragma once
// Nine-digit numbers (SSNs, TINs) that more than one record holds, found
// in one pass with four bytes a record: each number is kept packed as it
// comes and the lot sorted once at the end. A second look at the records
// then names the records that share one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace filing {

// `text` with its hyphens left out as one number, when that is nine digits.
std::optional<std::uint32_t> NineDigitNumber(std::string_view text);

class RepeatedNumbers {
 public:
  // A place for each of `records` records, so that the array is not
  // copied as it grows and parts of a file checked side by side each fill
  // their own places.
  void Reserve(std::size_t records);
  // Places for at least `records` records, those added kept: for records
  // past the reserved ones (a file that grew) that parts checked side by
  // side add, each in its own place.
  void MakeRoom(std::size_t records);
  // The number of record `record` (from 1): in its place, or after the
  // places for a record past them (a file that grew).
  void Add(std::size_t record, std::uint32_t number);

  // Sorts what was added, keeps each number that was added more than once
  // and frees the rest. Add is not called after it.
  void Settle();
  bool Any() const { return !repeated_.empty(); }

  // The first record holding a repeated number, as the second look finds
  // it: record 0 until then.
  struct FirstHolder {
    int record = 0;
    std::string person;
  };
  // After Settle: the first holder of `number` when it repeats, else
  // nullptr.
  FirstHolder* Holder(std::uint32_t number);

 private:
  // No number in the place (not nine digits, or no record there).
  static constexpr std::uint32_t kNone = static_cast<std::uint32_t>(-1);
  std::vector<std::uint32_t> numbers_;
  // The repeated numbers, sorted, and their first holders.
  std::vector<std::uint32_t> repeated_;
  std::vector<FirstHolder> holders_;
};

}  // namespace filing
