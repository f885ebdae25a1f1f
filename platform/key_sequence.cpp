#include "platform/key_sequence.h"

#include <array>
#include <vector>

#include "platform/terminal.h"

namespace platform {
namespace {

constexpr char kEsc = 0x1B;
// Nothing a terminal sends for one key is longer; a runaway sequence ends here.
constexpr std::size_t kLongestSequence = 32;

// PC/AT (set 1) scan codes of the letters A to Z.
constexpr std::array<int, 26> kLetterScanCodes = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                  49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

enum class KeyGroup { CursorPad, Function };

SequenceMatch Partial() { return {SequenceState::Partial}; }
SequenceMatch Broken() { return {SequenceState::Broken}; }
SequenceMatch Complete(int scanCode) { return {SequenceState::Complete, scanCode}; }

bool IsPrintable(unsigned char byte) { return byte >= 0x20 && byte <= 0x7E; }
bool IsFinal(unsigned char byte) { return byte >= 0x40 && byte <= 0x7E; }
bool IsParameter(unsigned char byte) { return byte >= 0x30 && byte <= 0x3F; }
bool IsIntermediate(unsigned char byte) { return byte >= 0x20 && byte <= 0x2F; }
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// xterm's modifier parameter is 1 plus Shift 1, Alt 2, Ctrl 4, Meta 8.
// As on the PC keyboard, Shift leaves the cursor-pad keys as they are;
// every other combination has its own code there, which the program does
// not use.
int WithModifier(int scanCode, KeyGroup group, int modifier) {
  bool plain = modifier <= 1 || (group == KeyGroup::CursorPad && modifier == 2);
  return plain ? scanCode : kScanOtherKey;
}

// Semicolon-separated decimal numbers; false for anything else (private
// markers such as '?', sub-parameters with ':').
bool ParseNumbers(std::string_view text, std::vector<int>& numbers) {
  numbers.assign(1, 0);
  for (char c : text) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9') {
      if (numbers.back() < 10000) numbers.back() = numbers.back() * 10 + (c - '0');
    } else {
      return false;
    }
  }
  return true;
}

// The final letter of CSI 1;m X or SS3 X.
int LetterKey(char final, int modifier) {
  switch (final) {
    case 'A': return WithModifier(kScanUp, KeyGroup::CursorPad, modifier);
    case 'B': return WithModifier(kScanDown, KeyGroup::CursorPad, modifier);
    case 'C': return WithModifier(kScanRight, KeyGroup::CursorPad, modifier);
    case 'D': return WithModifier(kScanLeft, KeyGroup::CursorPad, modifier);
    case 'H': return WithModifier(kScanHome, KeyGroup::CursorPad, modifier);
    case 'F': return WithModifier(kScanEnd, KeyGroup::CursorPad, modifier);
    case 'P': case 'Q': case 'R': case 'S':
      return WithModifier(kScanF1 + (final - 'P'), KeyGroup::Function, modifier);
    default: return kScanOtherKey;
  }
}

// CSI n ~ and CSI n;m ~ (vt220 editing keys, rxvt Home/End, F1 to F12).
int TildeKey(int number, int modifier) {
  switch (number) {
    case 1: case 7: return WithModifier(kScanHome, KeyGroup::CursorPad, modifier);
    case 2: return WithModifier(kScanInsert, KeyGroup::CursorPad, modifier);
    case 3: return WithModifier(kScanDelete, KeyGroup::CursorPad, modifier);
    case 4: case 8: return WithModifier(kScanEnd, KeyGroup::CursorPad, modifier);
    case 5: return WithModifier(kScanPageUp, KeyGroup::CursorPad, modifier);
    case 6: return WithModifier(kScanPageDown, KeyGroup::CursorPad, modifier);
    case 11: case 12: case 13: case 14: case 15:
      return WithModifier(kScanF1 + (number - 11), KeyGroup::Function, modifier);
    case 17: case 18: case 19: case 20: case 21:
      return WithModifier(kScanF1 + 5 + (number - 17), KeyGroup::Function, modifier);
    case 23: return WithModifier(kScanF11, KeyGroup::Function, modifier);
    case 24: return WithModifier(kScanF12, KeyGroup::Function, modifier);
    default: return kScanOtherKey;
  }
}

int DecodeCsi(std::string_view parameters, char final) {
  std::vector<int> numbers;
  if (!ParseNumbers(parameters, numbers)) return kScanOtherKey;
  int modifier = numbers.size() > 1 ? numbers[1] : 1;
  if (final == '~') return TildeKey(numbers[0], modifier);
  return LetterKey(final, modifier);
}

int DecodeSs3(std::string_view parameters, char final) {
  std::vector<int> numbers;
  if (!ParseNumbers(parameters, numbers)) return kScanOtherKey;
  int modifier = parameters.empty() ? 1 : numbers.back();
  return LetterKey(final, modifier);
}

// After Esc [: parameters, then intermediates, then one final byte.
SequenceMatch MatchCsi(std::string_view rest) {
  if (rest.empty()) return Partial();
  unsigned char last = rest.back();
  if (IsFinal(last)) {
    std::string_view parameters = rest.substr(0, rest.size() - 1);
    for (unsigned char c : parameters)
      if (IsIntermediate(c)) return Complete(kScanOtherKey);  // no key of ours has one
    return Complete(DecodeCsi(parameters, static_cast<char>(last)));
  }
  if (!IsParameter(last) && !IsIntermediate(last)) return Broken();
  return rest.size() < kLongestSequence ? Partial() : Complete(kScanOtherKey);
}

// The Linux console's F1 to F5: Esc [ [ A to Esc [ [ E.
SequenceMatch MatchLinuxFunctionKey(std::string_view rest) {
  if (rest.empty()) return Partial();
  unsigned char key = rest[0];
  if (key >= 'A' && key <= 'E') return Complete(kScanF1 + (key - 'A'));
  return IsPrintable(key) ? Complete(kScanOtherKey) : Broken();
}

// After Esc O: an optional modifier, then one final byte.
SequenceMatch MatchSs3(std::string_view rest) {
  if (rest.empty()) return Partial();
  unsigned char last = rest.back();
  if (IsFinal(last)) return Complete(DecodeSs3(rest.substr(0, rest.size() - 1), static_cast<char>(last)));
  if (!IsParameter(last)) return Broken();
  return rest.size() < kLongestSequence ? Partial() : Complete(kScanOtherKey);
}

std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// A whole UTF-8 character is one key the program has no use for.
SequenceMatch MatchUtf8(std::string_view bytes) {
  if (bytes.size() > 1 && !IsContinuation(static_cast<unsigned char>(bytes.back()))) return Broken();
  if (bytes.size() < Utf8Length(static_cast<unsigned char>(bytes[0]))) return Partial();
  return Complete(kScanOtherKey);
}

}  // namespace

bool StartsSequence(std::uint8_t byte) { return byte == kEsc || Utf8Length(byte) != 0; }

SequenceMatch MatchSequence(std::string_view bytes) {
  if (bytes.empty()) return Partial();
  if (bytes[0] != kEsc) return MatchUtf8(bytes);
  if (bytes.size() == 1) return Partial();
  unsigned char second = bytes[1];
  if (second == '[') {
    std::string_view rest = bytes.substr(2);
    if (!rest.empty() && rest[0] == '[') return MatchLinuxFunctionKey(rest.substr(1));
    return MatchCsi(rest);
  }
  if (second == 'O') return MatchSs3(bytes.substr(2));
  if (IsPrintable(second)) return Complete(AltScanCode(static_cast<char>(second)));
  return Broken();
}

int AltScanCode(char character) {
  if (character >= 'a' && character <= 'z') return kLetterScanCodes[character - 'a'];
  if (character >= 'A' && character <= 'Z') return kLetterScanCodes[character - 'A'];
  return kScanOtherKey;
}

}  // namespace platform
