// The comparison of a writer's bytes with a file, in pieces of any size.

#include "files/comparing_sink.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace files {
namespace {

struct Case {
  const char* what;
  std::string written;
  bool same;
  std::uint64_t first_difference;
};

TEST(ComparingSink, FindsTheFirstDifferenceWhereverThePiecesEnd) {
  testing_support::TempDir dir;
  std::string file(200'000, 'a');
  file[150'000] = 'b';
  dir.WriteFile("FILE", file);
  std::string other = file;
  other[99'999] = 'c';
  const Case cases[] = {
      {"the same", file, true, 0},
      {"a byte differs", other, false, 99'999},
      {"shorter", file.substr(0, 150'000), false, 150'000},
      {"longer", file + "z", false, 200'000},
      {"empty", "", false, 0},
  };
  for (const Case& test : cases) {
    for (std::size_t piece : {std::size_t{1} << 20, std::size_t{4096}, std::size_t{777}}) {
      SCOPED_TRACE(std::string(test.what) + ", pieces of " + std::to_string(piece));
      ComparingSink sink("FILE");
      for (std::size_t at = 0; at < test.written.size(); at += piece) sink.Put(std::string_view(test.written).substr(at, piece));
      EXPECT_EQ(sink.Same(), test.same);
      if (!test.same) {
        EXPECT_EQ(sink.FirstDifference(), test.first_difference);
      }
      EXPECT_EQ(sink.ReadError(), "");
    }
  }
  ComparingSink missing("NONE");
  missing.Put("x");
  EXPECT_FALSE(missing.Same());
  EXPECT_EQ(missing.ReadError(), "no such file");
}

}  // namespace
}  // namespace files
