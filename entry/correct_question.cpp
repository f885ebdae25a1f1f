#include "entry/correct_question.h"

#include "platform/terminal.h"

namespace entry {

Answer AskCorrectOrEscape(platform::Console& console, AfterAnswer after) {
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
  if (key == platform::kKeyEscape) return Answer::Escape;
  return key == 'Y' || key == 'y' ? Answer::Yes : Answer::No;
}

bool AskCorrect(platform::Console& console, AfterAnswer after) {
  return AskCorrectOrEscape(console, after) == Answer::Yes;
}

}  // namespace entry
