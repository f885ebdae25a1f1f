#include "platform/size_notice.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct NoticeCase {
  int columns;
  int rows;
  std::vector<std::string> lines;
};

const NoticeCase kNoticeCases[] = {
    {80, 24,
     {"Terminal too small: needs 80x25, now 80x24.",
      "Make the window at least 25 rows tall; the program goes on where it was.", "Ctrl+C leaves the program."}},
    {79, 30,
     {"Terminal too small: needs 80x25, now 79x30.",
      "Make the window at least 80 columns wide; the program goes on where it was.", "Ctrl+C leaves the program."}},
    {40, 10,
     {"Terminal too small: needs 80x25, now", "40x10.", "Make the window at least 80 columns wide",
      "and 25 rows tall; the program goes on", "where it was.", "Ctrl+C leaves the program."}},
};

TEST(SizeNotice, SaysWhatIsNeededWhatToChangeAndHowToLeaveWithinTheWidth) {
  for (const NoticeCase& row : kNoticeCases) {
    std::vector<std::string> lines = SizeNoticeLines(row.columns, row.rows);
    EXPECT_EQ(lines, row.lines) << row.columns << "x" << row.rows;
    for (const std::string& line : lines) EXPECT_LE(static_cast<int>(line.size()), row.columns) << line;
  }
}

}  // namespace
}  // namespace platform
