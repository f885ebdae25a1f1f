#include "filing/finding.h"

namespace filing {

std::string FindingText(const Finding& f) {
  std::string text = f.fileName;
  if (f.record > 0) text += " record " + std::to_string(f.record);
  if (f.line > 0) text += " line " + std::to_string(f.line);
  if (!f.person.empty()) text += " (" + f.person + ")";
  text += f.severity == Severity::Error ? ": error: " : ": warning: ";
  if (!f.box.empty()) text += "box " + f.box + " ";
  text += f.problem;
  if (!f.expected.empty()) text += " (" + f.expected + ")";
  return text;
}

void RecordFindings::Add(Severity severity, std::string box, std::string problem, std::string expected,
                         bool eFileOnly) {
  Finding finding;
  finding.severity = severity;
  finding.fileName = fileName_;
  finding.record = record_;
  if (!named_) {
    person_ = nameOf_();
    named_ = true;
  }
  finding.person = person_;
  finding.box = std::move(box);
  finding.problem = std::move(problem);
  finding.expected = std::move(expected);
  finding.eFileOnly = eFileOnly;
  out_.push_back(std::move(finding));
}

}  // namespace filing
