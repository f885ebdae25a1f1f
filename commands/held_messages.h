#pragma once
// Messages made on a helper thread while the main thread still says its
// own: held in memory until Release(), then written after them, and from
// then on written as they come. What is held is bounded: a writer that
// would hold more waits for the release.

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>

namespace commands {

class HeldMessages : public std::ostream {
 public:
  // Writes to `target` once released; holds at most `limit` bytes before.
  explicit HeldMessages(std::ostream& target, std::size_t limit = 4 << 20);
  HeldMessages(const HeldMessages&) = delete;
  HeldMessages& operator=(const HeldMessages&) = delete;

  // Writes what is held to the target; what comes after goes straight on.
  void Release();

 private:
  class Buffer : public std::streambuf {
   public:
    Buffer(std::ostream& target, std::size_t limit) : target_(target), limit_(limit) {}
    void Release();

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

   private:
    std::ostream& target_;
    std::size_t limit_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = true;
    std::string bytes_;
  };
  Buffer buffer_;
};

}  // namespace commands
