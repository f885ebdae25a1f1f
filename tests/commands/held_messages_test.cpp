// Messages of a helper thread held until the main thread's are out: all of
// them, after the main thread's, in their order, also when the helper has
// more to say than may be held in memory, and when what is beyond has
// nowhere to go but memory.

#include "commands/held_messages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "tests/support/temp_dir.h"

namespace {

TEST(HeldMessages, ComeAfterTheMainThreadsInTheirOrderWhateverTheirAmount) {
  testing_support::TempDir dir;
  const char* was = std::getenv("TMPDIR");
  std::string previous = was ? was : "";
  struct Case {
    std::size_t limit;
    std::string temporary;  // the temporary folder: where what is beyond the limit goes
  };
  for (const Case& c : {Case{std::size_t{1} << 20, "spill"}, Case{100, "spill"}, Case{100, "missing"}}) {
    std::filesystem::create_directory(dir.Path() / "spill");
    setenv("TMPDIR", (dir.Path() / c.temporary).c_str(), 1);
    std::size_t limit = c.limit;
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
    EXPECT_EQ(target.str(), expected_main + expected_helper + "repeats\n") << limit << ' ' << c.temporary;
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "spill"));
  }
  if (was) {
    setenv("TMPDIR", previous.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
}

}  // namespace
