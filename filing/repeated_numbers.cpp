#include "filing/repeated_numbers.h"

#include <algorithm>

namespace filing {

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

void RepeatedNumbers::Reserve(std::size_t records) { numbers_.reserve(records); }

void RepeatedNumbers::Add(std::uint32_t number) { numbers_.push_back(number); }

void RepeatedNumbers::Settle() {
  std::sort(numbers_.begin(), numbers_.end());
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
