#include "platform/key_decoder.h"

#include "platform/key_sequence.h"
#include "platform/terminal.h"

namespace platform {
namespace {

constexpr std::uint8_t kNul = 0;
constexpr std::uint8_t kCtrlC = 3;
constexpr std::uint8_t kCtrlH = 8;
constexpr std::uint8_t kDel = 127;

}  // namespace

void KeyDecoder::Feed(std::uint8_t byte, std::int64_t nowMs) {
  Advance(nowMs);
  if (held_.empty()) {
    Start(byte, nowMs);
    return;
  }
  held_.push_back(static_cast<char>(byte));
  SequenceMatch match = MatchSequence(held_);
  switch (match.state) {
    case SequenceState::Partial:
      lastByteMs_ = nowMs;
      break;
    case SequenceState::Complete:
      held_.clear();
      Extended(match.scanCode);
      break;
    case SequenceState::Broken:
      held_.pop_back();
      EndHeld();
      Start(byte, nowMs);
      break;
  }
}

void KeyDecoder::Advance(std::int64_t nowMs) {
  if (Holding() && nowMs - lastByteMs_ >= kEscapeWaitMs) EndHeld();
}

int KeyDecoder::TakeKey() {
  int key = keys_.front();
  keys_.pop_front();
  return key;
}

int KeyDecoder::MillisecondsToWait(std::int64_t nowMs) const {
  if (!Holding()) return -1;
  std::int64_t left = lastByteMs_ + kEscapeWaitMs - nowMs;
  return left > 0 ? static_cast<int>(left) : 0;
}

void KeyDecoder::Start(std::uint8_t byte, std::int64_t nowMs) {
  if (StartsSequence(byte)) {
    held_.assign(1, static_cast<char>(byte));
    lastByteMs_ = nowMs;
  } else if (byte == kCtrlC) {
    keys_.push_back(kKeyCtrlBreak);
  } else if (byte == kDel || byte == kCtrlH) {
    keys_.push_back(kKeyBackspace);
  } else if (byte == kNul || byte >= 0x80) {
    // Ctrl+Space, and bytes that cannot start a UTF-8 character.
    Extended(kScanOtherKey);
  } else {
    keys_.push_back(byte);
  }
}

// Held bytes that no further byte will complete: Esc alone is the Esc key,
// Esc O is Alt+O, anything else is a key the program has no use for.
void KeyDecoder::EndHeld() {
  if (held_ == "\x1b") {
    keys_.push_back(kKeyEscape);
  } else if (held_ == "\x1bO") {
    Extended(AltScanCode('O'));
  } else {
    Extended(kScanOtherKey);
  }
  held_.clear();
}

void KeyDecoder::Extended(int scanCode) {
  keys_.push_back(kKeyExtended);
  keys_.push_back(scanCode);
}

}  // namespace platform
