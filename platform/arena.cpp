#include "platform/arena.h"

#include "platform/run_end.h"

namespace platform {

Arena::Arena(std::size_t capacity) : capacity_(capacity), storage_(new std::byte[capacity]) {}

void Arena::Release(Mark mark) {
  if (mark <= top_) top_ = mark;
}

void* Arena::Allocate(std::size_t bytes) {
  std::size_t rounded = (bytes + 7) & ~static_cast<std::size_t>(7);
  if (rounded > capacity_ - top_) FailRun(kErrHeapOverflow, ErrorSite::ArenaAllocate);
  void* block = storage_.get() + top_;
  top_ += rounded;
  return block;
}

}  // namespace platform
