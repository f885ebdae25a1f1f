#pragma once
// One thing the check found, and its one-line text:
// `NAME.MPE record 3 (DOE, JANE): box 4 social security tax 999.00 is not
// 6.2% of 1000.00 (62.00)`: the file, the record number (from 1), the
// person, the box, what is wrong and, in parentheses, what was expected.

#include <functional>
#include <string>
#include <vector>

namespace filing {

enum class Severity { Error, Warning };

struct Finding {
  Severity severity = Severity::Error;
  std::string fileName;
  int record = 0;        // 0: the file as a whole
  std::string person;    // "DOE, JANE"; empty when the record names nobody
  std::string box;       // "4", "12 C", "a"; empty when no one box is meant
  std::string problem;   // "social security tax 999.00 is not 6.2% of 1000.00"
  std::string expected;  // "62.00"; empty when there is nothing to suggest
  int line = 0;          // the line of a text file (NAME.toml); 0: none
  // The finding is about how an electronic filing (EFW2, IRIS) writes a
  // text (cut to its field, accents dropped): the paper copies show the
  // text as it is.
  bool eFileOnly = false;
};

std::string FindingText(const Finding& finding);

// The findings of one record, each with the record's file, number and person.
class RecordFindings {
 public:
  RecordFindings(std::vector<Finding>& out, std::string fileName, int record, std::string person)
      : out_(out), fileName_(std::move(fileName)), record_(record), person_(std::move(person)), named_(true) {}
  // The person named by `person` at the first finding: most records have
  // none, and need no name made.
  RecordFindings(std::vector<Finding>& out, std::string fileName, int record, std::function<std::string()> person)
      : out_(out), fileName_(std::move(fileName)), record_(record), nameOf_(std::move(person)) {}
  void Error(std::string box, std::string problem, std::string expected = {}) {
    Add(Severity::Error, std::move(box), std::move(problem), std::move(expected));
  }
  void Warning(std::string box, std::string problem, std::string expected = {}) {
    Add(Severity::Warning, std::move(box), std::move(problem), std::move(expected));
  }
  // A warning about how an electronic filing writes a text (eFileOnly).
  void EFileWarning(std::string box, std::string problem, std::string expected = {}) {
    Add(Severity::Warning, std::move(box), std::move(problem), std::move(expected), true);
  }

 private:
  void Add(Severity severity, std::string box, std::string problem, std::string expected, bool eFileOnly = false);
  std::vector<Finding>& out_;
  std::string fileName_;
  int record_;
  std::string person_;
  bool named_ = false;
  std::function<std::string()> nameOf_;
};

}  // namespace filing
