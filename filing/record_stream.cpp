#include "filing/record_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace filing {

namespace {

// About 256 KiB a read, always whole records.
constexpr std::size_t kBlockBytes = 256 * 1024;

}  // namespace

RecordBlockSource::RecordBlockSource(const std::string& fileName, std::size_t recordSize, RecordRange range)
    : fileName_(fileName), recordSize_(recordSize), left_(range.count) {
  fd_ = open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    int saved = errno;
    ended_ = true;
    if (saved == ENOENT) {
      NoteDamage(FileDamage::Kind::Missing);
    } else {
      found_ = true;
      NoteDamage(FileDamage::Kind::Unreadable, std::strerror(saved));
    }
    return;
  }
  found_ = true;
  struct stat info;
  if (fstat(fd_, &info) != 0 || S_ISDIR(info.st_mode)) {
    int saved = fstat(fd_, &info) != 0 ? errno : EISDIR;
    ended_ = true;
    NoteDamage(FileDamage::Kind::Unreadable, std::strerror(saved));
    return;
  }
  if (S_ISREG(info.st_mode)) {
    auto size = static_cast<std::size_t>(info.st_size);
    recordsAtOpen_ = size / recordSize;
    if (size % recordSize != 0) NotePartialRecord(recordsAtOpen_, size % recordSize);
  }
  if (range.first > 0) {
    auto at = static_cast<off_t>(range.first * recordSize);
    if (lseek(fd_, at, SEEK_SET) != at) {
      int saved = errno;
      ended_ = true;
      NoteDamage(FileDamage::Kind::Unreadable, std::strerror(saved));
      return;
    }
    number_ = static_cast<int>(range.first);
  }
  block_.resize(std::max<std::size_t>(kBlockBytes / recordSize, 1) * recordSize + recordSize);
}

RecordBlockSource::~RecordBlockSource() {
  if (fd_ >= 0) close(fd_);
}

void RecordBlockSource::NotePartialRecord(std::size_t wholeRecords, std::size_t bytes) {
  NoteDamage(FileDamage::Kind::PartialRecord);
  damage_.back().wholeRecords = wholeRecords;
  damage_.back().bytes = bytes;
  partialNoted_ = true;
}

void RecordBlockSource::NoteDamage(FileDamage::Kind kind, std::string reason) {
  FileDamage damage;
  damage.kind = kind;
  damage.fileName = fileName_;
  damage.reason = std::move(reason);
  damage.recordSize = recordSize_;
  damage.wholeRecords = static_cast<std::size_t>(number_);
  damage_.push_back(std::move(damage));
}

// Moves the unread rest of the block to its start and reads after it
// until the block is full or the file ends.
void RecordBlockSource::Refill() {
  std::size_t rest = held_ - offset_;
  std::memmove(block_.data(), block_.data() + offset_, rest);
  held_ = rest;
  offset_ = 0;
  while (held_ < block_.size()) {
    ssize_t n = read(fd_, block_.data() + held_, block_.size() - held_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      NoteDamage(FileDamage::Kind::Unreadable, std::strerror(errno));
      held_ = offset_ = 0;
      ended_ = true;
      return;
    }
    if (n == 0) return;
    held_ += static_cast<std::size_t>(n);
  }
}

const std::uint8_t* RecordBlockSource::NextBytes() {
  if (ended_) return nullptr;
  if (left_ == 0) {
    ended_ = true;
    return nullptr;
  }
  if (held_ - offset_ < recordSize_) {
    Refill();
    if (held_ - offset_ < recordSize_) {
      if (!ended_ && held_ > offset_ && !partialNoted_) {
        NotePartialRecord(static_cast<std::size_t>(number_), held_ - offset_);
      }
      ended_ = true;
      return nullptr;
    }
  }
  const std::uint8_t* bytes = block_.data() + offset_;
  offset_ += recordSize_;
  ++number_;
  --left_;
  return bytes;
}

}  // namespace filing
