#include "entry/correct_question.h"

#include "platform/terminal.h"

namespace entry {

bool AskCorrect(platform::Console& console, AfterAnswer after) {
  console.GotoXY(kQuestionColumn, kQuestionRow);
  console.Write(kCorrectQuestion);
  int key = console.ReadKey();
  if (key == platform::kKeyExtended) console.ReadKey();
  if (after == AfterAnswer::EraseQuestion) {
    console.GotoXY(kQuestionColumn, kQuestionRow);
  } else {
    console.GotoXY(1, kQuestionRow + 1);
  }
  console.ClrEol();
  if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
  return key == 'Y';
}

}  // namespace entry
