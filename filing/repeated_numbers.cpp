#include "filing/repeated_numbers.h"

#include <algorithm>

namespace filing {

namespace {

// Sorts nine-digit numbers (below 2^30) in place: one pass puts each in
// its bucket by its top sixteen bits, then each bucket, a handful of
// numbers for a million, is sorted on its own.
void SortNineDigitNumbers(std::vector<std::uint32_t>& numbers) {
  constexpr int kShift = 14;
  constexpr std::size_t kBuckets = std::size_t{1} << 16;
  std::vector<std::uint32_t> next(kBuckets + 1, 0);
  for (std::uint32_t number : numbers) ++next[(number >> kShift) + 1];
  for (std::size_t bucket = 1; bucket <= kBuckets; ++bucket) next[bucket] += next[bucket - 1];
  std::vector<std::uint32_t> end(next.begin() + 1, next.end());
  for (std::size_t bucket = 0; bucket < kBuckets; ++bucket) {
    while (next[bucket] < end[bucket]) {
      std::uint32_t number = numbers[next[bucket]];
      std::size_t home = number >> kShift;
      if (home == bucket) {
        ++next[bucket];
      } else {
        std::swap(numbers[next[bucket]], numbers[next[home]++]);
      }
    }
  }
  std::uint32_t begin = 0;
  for (std::size_t bucket = 0; bucket < kBuckets; ++bucket) {
    if (end[bucket] - begin > 1) std::sort(numbers.begin() + begin, numbers.begin() + end[bucket]);
    begin = end[bucket];
  }
}

}  // namespace

std::optional<std::uint32_t> NineDigitNumber(std::string_view text) {
  std::uint32_t number = 0;
  int digits = 0;
  for (char c : text) {
    if (c == '-') continue;
    if (c < '0' || c > '9' || ++digits > 9) return std::nullopt;
    number = number * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (digits != 9) return std::nullopt;
  return number;
}

void RepeatedNumbers::Reserve(std::size_t records) { numbers_.assign(records, kNone); }

void RepeatedNumbers::MakeRoom(std::size_t records) {
  if (numbers_.size() < records) numbers_.resize(records, kNone);
}

void RepeatedNumbers::Add(std::size_t record, std::uint32_t number) {
  if (record >= 1 && record <= numbers_.size()) {
    numbers_[record - 1] = number;
  } else {
    numbers_.push_back(number);
  }
}

void RepeatedNumbers::Settle() {
  numbers_.erase(std::remove(numbers_.begin(), numbers_.end(), kNone), numbers_.end());
  SortNineDigitNumbers(numbers_);
  for (std::size_t at = 1; at < numbers_.size(); ++at) {
    if (numbers_[at] == numbers_[at - 1] && (repeated_.empty() || repeated_.back() != numbers_[at])) {
      repeated_.push_back(numbers_[at]);
    }
  }
  std::vector<std::uint32_t>().swap(numbers_);
  holders_.resize(repeated_.size());
}

RepeatedNumbers::FirstHolder* RepeatedNumbers::Holder(std::uint32_t number) {
  auto found = std::lower_bound(repeated_.begin(), repeated_.end(), number);
  if (found == repeated_.end() || *found != number) return nullptr;
  return &holders_[static_cast<std::size_t>(found - repeated_.begin())];
}

}  // namespace filing
