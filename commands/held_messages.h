#pragma once
// Messages made on a helper thread while the main thread still says its
// own: held until Release(), then written after them, and from then on
// written as they come. At most `limit` bytes are held in memory; what
// comes beyond goes to an unnamed temporary file in the system's temporary
// folder until the release, so that the helper never waits and the memory
// stays the same whatever it has to say (held in memory after all when no
// such file can be made or written).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>

#include "files/scratch_file.h"

namespace commands {

class HeldMessages : public std::ostream {
 public:
  // Writes to `target` once released; holds at most `limit` bytes in
  // memory before.
  explicit HeldMessages(std::ostream& target, std::size_t limit = 1 << 20);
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
    void Spill();

    std::ostream& target_;
    std::size_t limit_;
    std::mutex mutex_;
    bool held_ = true;
    std::string bytes_;
    std::unique_ptr<files::ScratchFile> spilled_;
    std::uint64_t spilled_bytes_ = 0;
    bool in_memory_ = false;  // the temporary file failed
  };
  Buffer buffer_;
};

}  // namespace commands
