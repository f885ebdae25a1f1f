#include "pdf/employer_lines.h"

#include "filing/record_text.h"
#include "filing/tin.h"

namespace pdf {

namespace {

void AddLine(std::string& lines, const std::string& line) {
  if (line.empty()) return;
  if (!lines.empty()) lines += '\n';
  lines += line;
}

}  // namespace

std::string CityLine(const std::string& city, const std::string& state, const std::string& zip,
                     const std::string& zip_ext) {
  std::string code = zip.empty() || zip_ext.empty() ? zip : zip + "-" + zip_ext;
  std::string state_and_code = state.empty() || code.empty() ? state + code : state + " " + code;
  if (city.empty() || state_and_code.empty()) return city + state_and_code;
  return city + ", " + state_and_code;
}

std::string EmployerAddressLines(const data::EmployerRecord& employer) {
  using filing::RecordText;
  std::string lines;
  AddLine(lines, RecordText(employer.EmployerName));
  AddLine(lines, RecordText(employer.EmployerAddress1));
  AddLine(lines, RecordText(employer.EmployerAddress2));
  AddLine(lines, CityLine(RecordText(employer.EmployerCity), RecordText(employer.EmployerState),
                          RecordText(employer.EmployerZip), RecordText(employer.EmployerZipExt)));
  return lines;
}

std::string EmployerEin(const data::EmployerRecord& employer) {
  std::string stored = filing::RecordText(employer.EmployerFederalId);
  std::string digits = filing::EinDigits(stored);
  if (digits.size() != 9) return stored;
  return digits.substr(0, 2) + "-" + digits.substr(2);
}

}  // namespace pdf
