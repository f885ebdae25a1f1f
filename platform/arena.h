#pragma once
// Dynamic memory: one region of fixed size with a movable top. Take a
// mark, allocate above it, and give everything above a mark back at once.
// Nothing is freed piece by piece. Exhaustion ends the run with 203.

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

inline constexpr std::size_t kArenaBytes = 256 * 1024;

class Arena {
 public:
  using Mark = std::size_t;

  explicit Arena(std::size_t capacity = kArenaBytes);

  Mark Top() const { return top_; }
  // Returns the top to an earlier mark; everything above it is given back.
  void Release(Mark mark);

  // Takes `bytes` at the top (rounded up to 8, so the next block starts
  // aligned), or ends the run with run-time error 203.
  void* Allocate(std::size_t bytes);
  // The address that a mark stands for: where the next block will lie.
  void* At(Mark mark) { return storage_.get() + mark; }

  // Constructs a T at the top. Types kept here must be trivially
  // destructible: releasing a mark runs no destructors.
  template <typename T, typename... Args>
  T* New(Args&&... args) {
    static_assert(std::is_trivially_destructible_v<T>);
    return ::new (Allocate(sizeof(T))) T(std::forward<Args>(args)...);
  }

  std::size_t Capacity() const { return capacity_; }

 private:
  std::size_t capacity_;
  std::unique_ptr<std::byte[]> storage_;
  std::size_t top_ = 0;
};

}  // namespace platform
