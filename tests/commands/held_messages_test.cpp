// Messages of a helper thread held until the main thread's are out: all of
// them, after the main thread's, in their order, also when the helper has
// more to say than may be held in memory.

#include "commands/held_messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <thread>

#include "tests/support/temp_dir.h"

namespace {

TEST(HeldMessages, ComeAfterTheMainThreadsInTheirOrderWhateverTheirAmount) {
  testing_support::TempDir dir;  // where what is held beyond the limit goes
  for (std::size_t limit : {std::size_t{1} << 20, std::size_t{100}}) {
    std::ostringstream target;
    commands::HeldMessages held(target, limit);
    std::string expected_helper;
    for (int line = 0; line < 200; ++line) expected_helper += "contractor " + std::to_string(line) + "\n";
    std::thread helper([&held] {
      for (int line = 0; line < 200; ++line) held << "contractor " << line << '\n';
    });
    std::string expected_main;
    for (int line = 0; line < 50; ++line) {
      target << "employee " << line << '\n';
      expected_main += "employee " + std::to_string(line) + "\n";
    }
    held.Release();
    helper.join();
    held << "repeats\n";
    EXPECT_EQ(target.str(), expected_main + expected_helper + "repeats\n") << limit;
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
  }
}

}  // namespace
