#include "tests/support/ssnvs_answer.h"

namespace testing_support {

std::string SsnvsAnswerLine(const std::string& ssn, const std::string& last, const std::string& first,
                            const std::string& control, char code) {
  std::string line(120, ' ');
  auto put = [&line](std::size_t start, const std::string& text) { line.replace(start - 1, text.size(), text); };
  put(1, ssn);
  put(10, last);
  put(23, first);
  put(49, "2026011512345678");  // the confirmation number
  put(84, control);
  line[97] = code;
  put(99, "214OEVS000");
  return line;
}

}  // namespace testing_support
