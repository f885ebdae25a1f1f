#include "commands/held_messages.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/run_end.h"

namespace commands {

HeldMessages::HeldMessages(std::ostream& target, std::size_t limit)
    : std::ostream(nullptr), buffer_(target, limit) {
  rdbuf(&buffer_);
}

void HeldMessages::Release() { buffer_.Release(); }

// Called on the helper's thread: a temporary file that cannot be made or
// written to only means the rest is held in memory after all.
void HeldMessages::Buffer::Spill() {
  try {
    if (!spilled_) {
      std::error_code error;
      std::filesystem::path folder = std::filesystem::temp_directory_path(error);
      if (error) {
        in_memory_ = true;
        return;
      }
      spilled_ = std::make_unique<files::ScratchFile>(folder.string());
    }
    spilled_->WriteAt(spilled_bytes_, bytes_.data(), bytes_.size());
  } catch (const platform::RunEnd&) {
    in_memory_ = true;
    return;
  }
  spilled_bytes_ += bytes_.size();
  bytes_.clear();
}

void HeldMessages::Buffer::Release() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!held_) return;
  std::vector<char> chunk(std::min<std::uint64_t>(spilled_bytes_, 1 << 16));
  for (std::uint64_t at = 0; at < spilled_bytes_; at += chunk.size()) {
    std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), spilled_bytes_ - at));
    spilled_->ReadAt(at, chunk.data(), count);
    target_.write(chunk.data(), static_cast<std::streamsize>(count));
  }
  spilled_.reset();
  target_.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
  std::string().swap(bytes_);
  held_ = false;
}

std::streamsize HeldMessages::Buffer::xsputn(const char* bytes, std::streamsize count) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!held_) {
    target_.write(bytes, count);
    return count;
  }
  if (!in_memory_ && bytes_.size() + static_cast<std::size_t>(count) > limit_) Spill();
  bytes_.append(bytes, static_cast<std::size_t>(count));
  return count;
}

HeldMessages::Buffer::int_type HeldMessages::Buffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  char byte = traits_type::to_char_type(c);
  xsputn(&byte, 1);
  return c;
}

int HeldMessages::Buffer::sync() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!held_) target_.flush();
  return 0;
}

}  // namespace commands
