/*
 * Checks the field record codec and LoadTemplate, which keeps the records of one page of a
 * template file as a doubly linked ring in the machine's arena. The mark it returns is the arena's
 * top before the load: the first node stands there, RingHead finds it from the mark, and releasing
 * the arena to the mark frees the ring. Failing loads end the run with an exit code, so the tests
 * load through Run and then look at count, mark, links, arena and open descriptors.
 */
#include "forms/template_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/run_end.h"
#include "tests/forms/template_bytes.h"
#include "tests/support/program_fixture.h"

namespace {

using forms::FieldSpec;
using forms_test::TemplateBytes;

// The iterator's own descriptor is counted each time, so counts are compared with one another, not
// with a fixed number.
int OpenDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

TEST(FieldSpecCodec, LittleEndianThirteenBytes) {
  // Five 16-bit numbers, low byte first, and three characters make 10 + 3 = 13 bytes. 0x1234
  // becomes 34 12, -2 becomes FE FF, and column 0x0150 needs both its bytes.
  FieldSpec field{-2, 0x1234, 0x0150, 25, -1, 'R', 'R', '2'};
  std::uint8_t bytes[forms::kFieldSpecSize];
  forms::EncodeFieldSpec(field, bytes);
  const std::uint8_t expected[] = {0xFE, 0xFF, 0x34, 0x12, 0x50, 0x01, 0x19, 0x00, 0xFF, 0xFF, 'R', 'R', '2'};
  EXPECT_TRUE(std::equal(bytes, bytes + forms::kFieldSpecSize, expected));

  // Decodes the written-out bytes rather than the encoder's, so the same mistake in both
  // directions cannot cancel out.
  FieldSpec back = forms::DecodeFieldSpec(expected);
  EXPECT_EQ(back.Page, -2);
  EXPECT_EQ(back.FieldNumber, 0x1234);
  EXPECT_EQ(back.Column, 0x0150);
  EXPECT_EQ(back.Row, 25);
  EXPECT_EQ(back.Width, -1);
  EXPECT_EQ(back.Alignment, 'R');
  EXPECT_EQ(back.Kind, 'R');
  EXPECT_EQ(back.Format, '2');
}

class LoadTemplateTest : public testing_support::ProgramFixture {
 protected:
  // Loads `page` of `name`; the outcome of the run.
  platform::RunOutcome Load(const std::string& name, std::int16_t page = 1) {
    return Run([&] { forms::LoadTemplate(machine, name, page, mark, count); });
  }

  // No test expects 12345 or a count of -1, so a result left unset is noticed.
  forms::TemplateMark mark = 12345;
  std::int16_t count = -1;
};

TEST_F(LoadTemplateTest, KeepsTheRecordsOfThePageInFileOrder) {
  dir.WriteFile("W2.Tmp", TemplateBytes({{1, 1, 10, 3, 12, 'L', 'S', 'A'},
                                         {2, 1, 20, 4, 5, 'R', 'R', '2'},
                                         {1, 2, 30, 5, 10, 'R', 'R', '2'}}));
  machine.arena.Allocate(40);  // memory taken before lies below the mark
  int descriptors = OpenDescriptors();

  ASSERT_EQ(Load("W2.Tmp").exitCode, 0);

  EXPECT_EQ(count, 2);
  EXPECT_EQ(mark, 40u);
  // Two nodes above the mark: the record of page 2 takes no memory.
  EXPECT_EQ(machine.arena.Top(), mark + 2 * sizeof(forms::FieldNode));
  forms::FieldNode* first = forms::RingHead(machine, mark);
  ASSERT_EQ(static_cast<void*>(first), machine.arena.At(mark));
  forms::FieldNode* second = first->Next;
  EXPECT_EQ(first->Field.Column, 10);
  EXPECT_EQ(first->Field.Width, 12);
  EXPECT_EQ(second->Field.Column, 30);
  EXPECT_EQ(second->Field.FieldNumber, 2);
  EXPECT_EQ(second->Field.Kind, 'R');
  EXPECT_EQ(second->Field.Format, '2');
  EXPECT_EQ(second->Next, first);
  EXPECT_EQ(first->Prev, second);
  EXPECT_EQ(second->Prev, first);
  EXPECT_EQ(OpenDescriptors(), descriptors) << "the template file was left open";
}

TEST_F(LoadTemplateTest, PageWithOneRecordLinksToItself) {
  // Page 2 owns just the middle record, so the ones before and after it have to be skipped.
  dir.WriteFile("W2.Tmp", TemplateBytes({{1, 1, 10, 3, 12, 'L', 'S', 'A'},
                                         {2, 7, 20, 4, 5, 'R', 'R', '2'},
                                         {1, 2, 30, 5, 10, 'R', 'R', '2'}}));
  ASSERT_EQ(Load("W2.Tmp", 2).exitCode, 0);
  EXPECT_EQ(count, 1);
  forms::FieldNode* node = forms::RingHead(machine, mark);
  EXPECT_EQ(node->Field.FieldNumber, 7);
  EXPECT_EQ(node->Next, node);
  EXPECT_EQ(node->Prev, node);
}

TEST_F(LoadTemplateTest, DuplicateNumbersAreBothKeptInFileOrder) {
  // Both have number 5 and differ in column; a search from the head meets column 10 first.
  dir.WriteFile("W2.Tmp", TemplateBytes({{1, 5, 10, 3, 4, 'L', 'S', 'A'}, {1, 5, 40, 3, 4, 'L', 'S', 'A'}}));
  ASSERT_EQ(Load("W2.Tmp").exitCode, 0);
  EXPECT_EQ(count, 2);
  forms::FieldNode* first = forms::RingHead(machine, mark);
  EXPECT_EQ(first->Field.Column, 10);
  EXPECT_EQ(first->Next->Field.Column, 40);
}

TEST_F(LoadTemplateTest, LoadingAgainAfterReleaseUsesTheSamePlace) {
  dir.WriteFile("W2.Tmp", TemplateBytes({{1, 1, 10, 3, 12, 'L', 'S', 'A'}, {1, 2, 30, 5, 10, 'R', 'R', '2'}}));
  machine.arena.Allocate(24);
  ASSERT_EQ(Load("W2.Tmp").exitCode, 0);
  forms::TemplateMark firstMark = mark;
  forms::FieldNode* firstHead = forms::RingHead(machine, mark);
  machine.arena.Allocate(100);  // taken after loading: freed with the ring

  // Takes the top back to the mark, which frees the two nodes and the 100 bytes above them
  // together.
  machine.arena.Release(mark);
  ASSERT_EQ(Load("W2.Tmp").exitCode, 0);

  EXPECT_EQ(mark, firstMark);
  EXPECT_EQ(forms::RingHead(machine, mark), firstHead);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(firstHead->Next->Next, firstHead);
  EXPECT_EQ(machine.arena.Top(), mark + 2 * sizeof(forms::FieldNode));
}

TEST_F(LoadTemplateTest, EmptyFileOrPageGivesCountZeroAndTakesNoMemory) {
  dir.WriteFile("Empty.Tmp", "");
  dir.WriteFile("W2.Tmp", TemplateBytes({{2, 1, 10, 3, 12, 'L', 'S', 'A'}}));
  int descriptors = OpenDescriptors();
  for (const char* name : {"Empty.Tmp", "W2.Tmp"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(Load(name).exitCode, 0);
    EXPECT_EQ(count, 0);
    // The mark is set even without a ring. No node stands there, so count must be looked at before
    // the ring is followed.
    EXPECT_EQ(mark, machine.arena.Top());
  }
  EXPECT_EQ(OpenDescriptors(), descriptors);
}

TEST_F(LoadTemplateTest, PartialRecordIsRunTimeError100) {
  // Fourteen bytes: one whole record, then a second that breaks off after its first byte.
  dir.WriteFile("W2.Tmp", TemplateBytes({{1, 1, 10, 3, 12, 'L', 'S', 'A'}}) + "x");
  int descriptors = OpenDescriptors();
  platform::RunOutcome outcome = Load("W2.Tmp");
  EXPECT_EQ(outcome.exitCode, 100);
  EXPECT_EQ(outcome.text.rfind("Runtime error 100 at ", 0), 0u) << outcome.text;
  EXPECT_EQ(OpenDescriptors(), descriptors);
}

TEST_F(LoadTemplateTest, ExhaustedMemoryIsRunTimeError203) {
  dir.WriteFile("W2.Tmp", TemplateBytes({{1, 1, 10, 3, 12, 'L', 'S', 'A'}, {1, 2, 30, 5, 10, 'R', 'R', '2'}}));
  // The first record still fits; the second finds the arena full.
  machine.arena.Allocate(machine.arena.Capacity() - sizeof(forms::FieldNode));  // room for one node only
  platform::RunOutcome outcome = Load("W2.Tmp");
  EXPECT_EQ(outcome.exitCode, 203);
  EXPECT_EQ(outcome.text.rfind("Runtime error 203 at ", 0), 0u) << outcome.text;
}

TEST_F(LoadTemplateTest, FileThatCannotBeOpenedRingsAndEndsTheRun) {
  dir.WriteFile("ReadOnly.Tmp", TemplateBytes({{1, 1, 10, 3, 12, 'L', 'S', 'A'}}));
  // Lack of write permission is enough to make the open fail. Root passes over mode 0444, so an
  // ordinary user must run this.
  ASSERT_EQ(chmod((dir.Path() / "ReadOnly.Tmp").c_str(), 0444), 0);
  for (const char* name : {"W2.Tmp", "ReadOnly.Tmp"}) {
    SCOPED_TRACE(name);
    // Clears what the round before left, as row 4 has to be blank when it is checked below.
    machine.console.ClrScr();
    machine.console.SetTextAttr(0x1E);
    machine.console.GotoXY(5, 3);
    int bells = terminal.Bells();
    std::size_t top = machine.arena.Top();

    platform::RunOutcome outcome = Load(name);

    EXPECT_EQ(outcome.exitCode, platform::kExitSelfTestedAbort);
    EXPECT_EQ(outcome.text, "TEMPLATE FILE NOT FOUND");
    EXPECT_EQ(terminal.Bells(), bells + 1);
    EXPECT_EQ(Cells(5, 3, 24), "TEMPLATE FILE NOT FOUND ");
    EXPECT_EQ(Attr(5, 3), 0x1E);
    EXPECT_EQ(Row(4), std::string(80, ' ')) << "the message is written once";
    EXPECT_EQ(machine.console.WhereX(), 1);
    EXPECT_EQ(machine.console.WhereY(), 4);
    EXPECT_EQ(mark, top) << "the mark is taken before the file is opened";
  }
}

}  // namespace
