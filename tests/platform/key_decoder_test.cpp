#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal.h"

namespace platform {
namespace {

constexpr int X = kKeyExtended;
constexpr int kBreak = kKeyCtrlBreak;

// Feeds all bytes at once, then lets the Esc wait pass.
std::vector<int> Decode(const std::string& bytes) {
  KeyDecoder decoder;
  for (unsigned char byte : bytes) decoder.Feed(byte, 0);
  decoder.Advance(1000);
  std::vector<int> keys;
  while (decoder.HasKey()) keys.push_back(decoder.TakeKey());
  EXPECT_FALSE(decoder.Holding());
  return keys;
}

struct KeyCase {
  const char* what;
  std::string bytes;
  std::vector<int> keys;
};

const KeyCase kKeyCases[] = {
    {"printable", "a ~", {'a', ' ', '~'}},
    {"Enter", "\r", {13}},
    {"Ctrl+J", "\n", {10}},
    {"Backspace as DEL", "\x7f", {8}},
    {"Backspace as Ctrl+H", "\b", {8}},
    {"Tab", "\t", {9}},
    {"Ctrl+A", "\x01", {1}},
    {"Ctrl+S and Ctrl+Q", "\x13\x11", {19, 17}},
    {"Ctrl+Z", "\x1a", {26}},
    {"Ctrl+C", "\x03", {kBreak}},
    {"Ctrl+Space (NUL)", std::string(1, '\0'), {X, 0}},
    {"Esc alone", "\x1b", {27}},
    {"Alt+h", "\x1bh", {X, 35}},
    {"Alt+H", "\x1bH", {X, 35}},
    {"Alt+A, Alt+Q, Alt+M, Alt+Z", "\x1b" "a\x1bq\x1bm\x1bZ", {X, 30, X, 16, X, 50, X, 44}},
    {"Alt+o", "\x1bo", {X, 24}},
    {"Alt+O (Esc O, nothing after)", "\x1bO", {X, 24}},
    {"Alt+1", "\x1b" "1", {X, 0}},
    {"Alt+[ (Esc [, nothing after)", "\x1b[", {X, 0}},
    {"Up Down Right Left (CSI)", "\x1b[A\x1b[B\x1b[C\x1b[D", {X, 72, X, 80, X, 77, X, 75}},
    {"Up Down Right Left (SS3)", "\x1bOA\x1bOB\x1bOC\x1bOD", {X, 72, X, 80, X, 77, X, 75}},
    {"Home End (CSI H F)", "\x1b[H\x1b[F", {X, 71, X, 79}},
    {"Home End (SS3 H F)", "\x1bOH\x1bOF", {X, 71, X, 79}},
    {"Home End (vt220 1~ 4~)", "\x1b[1~\x1b[4~", {X, 71, X, 79}},
    {"Home End (rxvt 7~ 8~)", "\x1b[7~\x1b[8~", {X, 71, X, 79}},
    {"Ins Del PgUp PgDn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {X, 82, X, 83, X, 73, X, 81}},
    {"F1-F4 (SS3)", "\x1bOP\x1bOQ\x1bOR\x1bOS", {X, 59, X, 60, X, 61, X, 62}},
    {"F1-F5 (11~ to 15~)", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", {X, 59, X, 60, X, 61, X, 62, X, 63}},
    {"F6-F10 (17~ to 21~)", "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", {X, 64, X, 65, X, 66, X, 67, X, 68}},
    {"F11 F12", "\x1b[23~\x1b[24~", {X, 133, X, 134}},
    {"F1-F5 (Linux console)", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {X, 59, X, 60, X, 61, X, 62, X, 63}},
    {"Shift+Up, Shift+Del: the same key", "\x1b[1;2A\x1b[3;2~", {X, 72, X, 83}},
    {"Ctrl+Up, Alt+Left, Ctrl+Del: other", "\x1b[1;5A\x1b[1;3D\x1b[3;5~", {X, 0, X, 0, X, 0}},
    {"Shift+F1, Shift+F5, Ctrl+F12: other", "\x1b[1;2P\x1b[15;2~\x1b[24;5~", {X, 0, X, 0, X, 0}},
    {"SS3 with modifier", "\x1bO2A\x1bO5P", {X, 72, X, 0}},
    {"Shift+Tab, F13, keypad 5", "\x1b[Z\x1b[25~\x1b[E", {X, 0, X, 0, X, 0}},
    {"private and intermediate forms", "\x1b[?1;2c\x1b[1$~\x1b[1:2A", {X, 0, X, 0, X, 0}},
    {"Linux console, not a function key", "\x1b[[Z", {X, 0}},
    {"unfinished CSI", "\x1b[1;", {X, 0}},
    {"Esc Esc", "\x1b\x1b", {27, 27}},
    {"Esc then Ctrl+C", "\x1b\x03", {27, kBreak}},
    {"Esc then Enter", "\x1b\r", {27, 13}},
    {"CSI cut by Esc", "\x1b[1\x1b[A", {X, 0, X, 72}},
    {"CSI cut by Ctrl+C", "\x1b[\x03", {X, 0, kBreak}},
    {"keys after a sequence", "\x1b[Ax\x1b", {X, 72, 'x', 27}},
    {"UTF-8, 2 bytes", "\xc3\xa9", {X, 0}},
    {"UTF-8, 3 bytes, then a key", "\xe2\x82\xac" "a", {X, 0, 'a'}},
    {"UTF-8, 4 bytes", "\xf0\x9f\x98\x80", {X, 0}},
    {"UTF-8 cut short", "\xe2\x82" "a", {X, 0, 'a'}},
    {"UTF-8 lead, nothing after", "\xc3", {X, 0}},
    {"stray continuation, invalid byte", "\x80\xff", {X, 0, X, 0}},
};

TEST(KeyDecoder, DecodesEachSequence) {
  for (const KeyCase& row : kKeyCases) EXPECT_EQ(Decode(row.bytes), row.keys) << row.what;
}

TEST(KeyDecoder, LoneEscapeWaitsTwentyFiveMilliseconds) {
  KeyDecoder decoder;
  decoder.Feed(0x1b, 1000);
  EXPECT_TRUE(decoder.Holding());
  decoder.Advance(1024);
  EXPECT_FALSE(decoder.HasKey());
  EXPECT_EQ(decoder.MillisecondsToWait(1024), 1);
  decoder.Advance(1025);
  ASSERT_TRUE(decoder.HasKey());
  EXPECT_EQ(decoder.TakeKey(), kKeyEscape);
  EXPECT_FALSE(decoder.HasKey());
  EXPECT_FALSE(decoder.Holding());
  EXPECT_EQ(decoder.MillisecondsToWait(1025), -1);
}

TEST(KeyDecoder, ALetterAfterTheWaitIsNotAlt) {
  auto decode = [](std::int64_t letterMs) {
    KeyDecoder decoder;
    decoder.Feed(0x1b, 0);
    decoder.Feed('h', letterMs);
    std::vector<int> keys;
    while (decoder.HasKey()) keys.push_back(decoder.TakeKey());
    return keys;
  };
  EXPECT_EQ(decode(24), (std::vector<int>{X, 35}));
  EXPECT_EQ(decode(25), (std::vector<int>{27, 'h'}));
}

TEST(KeyDecoder, TheWaitCountsFromTheLastByteOfASequence) {
  KeyDecoder decoder;
  decoder.Feed(0x1b, 0);
  decoder.Feed('[', 20);
  decoder.Advance(40);
  EXPECT_FALSE(decoder.HasKey());
  decoder.Feed('A', 40);
  std::vector<int> keys;
  while (decoder.HasKey()) keys.push_back(decoder.TakeKey());
  EXPECT_EQ(keys, (std::vector<int>{X, 72}));
}

}  // namespace
}  // namespace platform
