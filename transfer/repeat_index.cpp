#include "transfer/repeat_index.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string_view>

namespace transfer {

namespace {

std::uint64_t HashOf(std::span<const std::uint8_t> record) {
  std::string_view bytes(reinterpret_cast<const char*>(record.data()), record.size());
  return static_cast<std::uint32_t>(std::hash<std::string_view>{}(bytes));
}

bool StoredEquals(int fd, std::uint32_t index, std::span<const std::uint8_t> record) {
  std::vector<std::uint8_t> stored(record.size());
  off_t offset = static_cast<off_t>(index) * static_cast<off_t>(record.size());
  std::size_t got = 0;
  while (got < stored.size()) {
    ssize_t n = pread(fd, stored.data() + got, stored.size() - got, offset + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return std::memcmp(stored.data(), record.data(), record.size()) == 0;
}

}  // namespace

void RepeatIndex::Add(std::span<const std::uint8_t> record, std::uint32_t index) {
  entries_.push_back(HashOf(record) << 32 | index);
}

void RepeatIndex::Seal() { std::sort(entries_.begin(), entries_.end()); }

std::optional<std::uint32_t> RepeatIndex::Find(std::span<const std::uint8_t> record, int storedFd) const {
  if (record.size() != recordSize_) return std::nullopt;
  std::uint64_t hash = HashOf(record);
  for (auto it = std::lower_bound(entries_.begin(), entries_.end(), hash << 32);
       it != entries_.end() && *it >> 32 == hash; ++it) {
    auto index = static_cast<std::uint32_t>(*it & 0xFFFFFFFFu);
    if (StoredEquals(storedFd, index, record)) return index;
  }
  return std::nullopt;
}

}  // namespace transfer
