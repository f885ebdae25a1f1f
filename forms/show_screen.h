#pragma once
// Screen files: files of 4000-byte screen images, each laid out exactly
// as display memory, shown in one block copy.

#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace forms {

inline constexpr const char* kScreenFileNotFound = ">>SCREEN FILE NOT FOUND<<";

// Puts record `recordIndex` of `fileName` on the whole screen; the cursor,
// the colours and the window stay as they are. A file that cannot be
// opened, or is unusable (files/asset_file.h), rings the bell, writes
// kScreenFileNotFound and a line end at the cursor and ends the run (exit
// code 1); a short record is run-time error 100 with no cell of the image
// shown.
void ShowScreen(platform::Machine& machine, const std::string& fileName, std::int16_t recordIndex);

}  // namespace forms
