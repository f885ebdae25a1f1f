#pragma once
// Turns the bytes a terminal sends into the program's key codes: an
// ordinary key gives its code, an extended key gives 0 and then its scan
// code, Ctrl+C gives kKeyCtrlBreak. Pure: the caller passes the time each
// byte arrived (in milliseconds, from any steady origin), so that Esc on
// its own can be told from the start of an escape sequence.

#include <cstdint>
#include <deque>
#include <string>

namespace platform {

class KeyDecoder {
 public:
  // Esc with nothing after it for this long is the Esc key.
  static constexpr int kEscapeWaitMs = 25;

  void Feed(std::uint8_t byte, std::int64_t nowMs);
  // Lets time pass: bytes held for kEscapeWaitMs with nothing after them
  // become the key they stand for on their own.
  void Advance(std::int64_t nowMs);

  bool HasKey() const { return !keys_.empty(); }
  // The next key code; only when HasKey().
  int TakeKey();

  // True while the start of a multi-byte key is held back.
  bool Holding() const { return !held_.empty(); }
  // Milliseconds until the held bytes time out (0 when due), -1 when
  // nothing is held.
  int MillisecondsToWait(std::int64_t nowMs) const;

 private:
  void Start(std::uint8_t byte, std::int64_t nowMs);
  void EndHeld();
  void Extended(int scanCode);

  std::string held_;
  std::int64_t lastByteMs_ = 0;
  std::deque<int> keys_;
};

}  // namespace platform
