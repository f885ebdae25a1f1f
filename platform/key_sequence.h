#pragma once
// The multi-byte keys of a terminal: escape sequences (CSI and SS3 forms
// as xterm, tmux, screen and the Linux console send them), Esc followed by
// a printable key (Alt+key) and UTF-8 characters. Each is turned into the
// scan code of the extended key it stands for; a key the program has no
// use for gets kScanOtherKey.

#include <cstdint>
#include <string_view>

namespace platform {

// The scan code of a key no part of the program gives a meaning.
inline constexpr int kScanOtherKey = 0;
inline constexpr int kScanF11 = 133;
inline constexpr int kScanF12 = 134;

enum class SequenceState {
  Partial,   // a longer sequence may still follow
  Complete,  // the bytes are one key: `scanCode`
  Broken,    // the last byte cannot continue the bytes before it
};

struct SequenceMatch {
  SequenceState state = SequenceState::Partial;
  int scanCode = kScanOtherKey;
};

// True for a byte that starts a multi-byte key: Esc or a UTF-8 lead byte.
bool StartsSequence(std::uint8_t byte);

// Matches `bytes`, which start with a byte StartsSequence accepts and whose
// shorter prefixes were all Partial.
SequenceMatch MatchSequence(std::string_view bytes);

// The PC scan code of Alt with a letter (either case); kScanOtherKey for
// any other character.
int AltScanCode(char character);

}  // namespace platform
