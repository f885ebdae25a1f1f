#include "forms/show_screen.h"

#include <array>
#include <cstring>

#include "files/asset_file.h"
#include "files/record_file.h"
#include "platform/run_end.h"

namespace forms {

void ShowScreen(platform::Machine& machine, const std::string& fileName, std::int16_t recordIndex) {
  files::RecordFile file(platform::kScreenBytes);
  file.Bind(fileName);
  std::string reason;
  int fd = files::OpenAsset(fileName, reason);
  if (fd < 0) {
    machine.console.Write('\a');
    machine.console.WriteLine(kScreenFileNotFound);
    throw platform::RunEnd(platform::kExitSelfTestedAbort, kScreenFileNotFound, false, reason);
  }
  file.Adopt(fd);
  file.Seek(recordIndex);
  // Read whole before anything is shown: a short record shows nothing.
  std::array<std::uint8_t, platform::kScreenBytes> image;
  file.Read(image.data());
  // Both video segments address the one screen buffer.
  std::memcpy(machine.screen.Bytes(), image.data(), image.size());
  machine.screen.Touch();
  file.Close();
}

}  // namespace forms
