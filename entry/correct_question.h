#pragma once
// The question that ends each pass over a form: "Correct?  (Y/N) " at
// column 33, row 24, answered by one key.

#include "platform/console.h"

namespace entry {

inline constexpr const char* kCorrectQuestion = "Correct?  (Y/N) ";
inline constexpr int kQuestionColumn = 33;
inline constexpr int kQuestionRow = 24;

// What happens on the screen once the key is read: the employer screen
// erases the question; the employee and contractor screens leave it on
// row 24 and clear row 25 below it.
enum class AfterAnswer { EraseQuestion, ClearRowBelow };

enum class Answer { Yes, No, Escape };

// Asks the question and reads one key: Y or y is Yes, Esc is Escape, any
// other key No. An extended key (a 0 followed by its scan code) is read
// whole and counts as No, so its scan code never reaches the next field.
Answer AskCorrectOrEscape(platform::Console& console, AfterAnswer after);

// The same, Esc counting as No: true when the answer is Y or y.
bool AskCorrect(platform::Console& console, AfterAnswer after);

}  // namespace entry
