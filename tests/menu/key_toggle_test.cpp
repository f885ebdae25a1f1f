/*
 * Runs KeyToggle on a BIOS keyboard flag word over one table of calls: 'S' sets a key's state, 'G'
 * reads it into the state text. Flags, status and both texts are compared after each call, since
 * the function changes them in place.
 */
#include "menu/key_toggle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(KeyToggle, SetsGetsAndRefusesAsTheTableSays) {
  struct Case {
    char mode;
    std::string key;
    std::string state;
    std::uint16_t flags;  // the word at 0040:0017 before
    std::uint16_t expectedFlags;
    std::int16_t expectedStatus;
    std::string expectedKey;
    std::string expectedState;
  };
  // NUM is bit 0x20, so OFF turns 0xA5F3 into 0xA5D3; SCR is 0x10, CAP 0x40 and INS 0x80. The
  // first three letters decide and are put in capitals: "offline" counts as OFF and becomes
  // "OFFline", while "ONE" is not ON. Status 1 means an unknown mode, and the texts stay as they
  // were; status 2 means an unknown key or state, with the texts already capitalised.
  const Case cases[] = {
      // Setting clears or sets only the key's bit; the byte at 0040:0018 stays.
      {'S', "NUM", "OFF", 0xA5F3, 0xA5D3, 0, "NUM", "OFF"},
      {'s', "num", "off", 0x0020, 0x0000, 0, "NUM", "OFF"},
      {'S', "INS", "ON", 0x0000, 0x0080, 0, "INS", "ON"},
      {'S', "cap", "on", 0x0100, 0x0140, 0, "CAP", "ON"},
      {'S', "Scroll", "On", 0x0000, 0x0010, 0, "SCRoll", "ON"},
      {'S', "NUM", "ON", 0x0020, 0x0020, 0, "NUM", "ON"},
      {'S', "NUM", "OFF", 0x00DF, 0x00DF, 0, "NUM", "OFF"},
      {'S', "NUM", "offline", 0x0020, 0x0000, 0, "NUM", "OFFline"},
      // Getting reports the bit, whatever the state text held.
      {'G', "NUM", "", 0x0020, 0x0020, 0, "NUM", "ON"},
      {'g', "ins", "whatever", 0x0020, 0x0020, 0, "INS", "OFF"},
      {'G', "CAP", "ON", 0x0040, 0x0040, 0, "CAP", "ON"},
      // Refusals change nothing.
      {'X', "num", "off", 0x0020, 0x0020, 1, "num", "off"},
      {'x', "NUM", "OFF", 0x0020, 0x0020, 1, "NUM", "OFF"},
      {'S', "alt", "on", 0x0020, 0x0020, 2, "ALT", "ON"},
      {'G', "NU", "", 0x0020, 0x0020, 2, "NU", ""},
      {'S', "NUM", "maybe", 0x0020, 0x0020, 2, "NUM", "MAYbe"},
      {'S', "NUM", "", 0x0020, 0x0020, 2, "NUM", ""},
      {'S', "NUM", "ONE", 0x0000, 0x0000, 2, "NUM", "ONE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.mode) + " " + c.key + " " + c.state);
    platform::BiosData bios;
    bios.keyboardFlags = c.flags;
    std::string key = c.key;
    std::string state = c.state;
    // No row expects -1, so a status left unset fails.
    std::int16_t status = -1;
    menu::KeyToggle(bios, c.mode, key, state, status);
    EXPECT_EQ(bios.keyboardFlags, c.expectedFlags);
    EXPECT_EQ(status, c.expectedStatus);
    EXPECT_EQ(key, c.expectedKey);
    EXPECT_EQ(state, c.expectedState);
  }
}

}  // namespace
