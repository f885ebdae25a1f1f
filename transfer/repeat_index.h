#pragma once
// The records a data file holds, to tell whether an imported record
// repeats one of them. It keeps 8 bytes a stored record (a 32-bit hash
// and the record's place), about 8 MB for a million records, and confirms
// every match against the stored record itself, read back from the file:
// a match is never a guess.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace transfer {

class RepeatIndex {
 public:
  explicit RepeatIndex(std::size_t recordSize) : recordSize_(recordSize) {}

  // Room for `count` stored records, so that the index takes no more.
  void Reserve(std::size_t count) { entries_.reserve(count); }
  // Adds the stored record at place `index` (from 0), in file order.
  void Add(std::span<const std::uint8_t> record, std::uint32_t index);
  // Ready for Find once every stored record is added.
  void Seal();
  // The place of a stored record equal to `record`, confirmed by reading
  // it from `storedFd` (the data file, open for reading).
  std::optional<std::uint32_t> Find(std::span<const std::uint8_t> record, int storedFd) const;
  bool Empty() const { return entries_.empty(); }

 private:
  std::size_t recordSize_;
  std::vector<std::uint64_t> entries_;  // hash in the high half, place in the low
};

}  // namespace transfer
