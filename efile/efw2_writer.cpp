#include "efile/efw2_writer.h"

#include "efile/efw2_records.h"
#include "filing/w2_boxes.h"

namespace efile {

namespace {

std::string CutWarning(const std::string& where, const CutText& cut) {
  const LayoutField& field = *cut.field;
  return where + std::string(cut.record_id) + " " + std::to_string(field.start) + "-" +
         std::to_string(field.start + field.length - 1) + " " + std::string(field.title) + ": \"" +
         cut.full + "\" is cut to its " + std::to_string(field.length) + " characters";
}

// Builds one record through `build`, noting its cut texts and turning a
// value the file cannot hold into an error; false on an error.
template <typename Build>
bool Built(const std::string& where, Efw2Output& output, std::string& bytes, Build build) {
  try {
    RecordBuilder record = build();
    for (const CutText& cut : record.Cuts()) output.warnings.push_back(CutWarning(where, cut));
    bytes = record.Bytes();
    return true;
  } catch (const FieldValueError& error) {
    output.errors.push_back(where + error.what());
    return false;
  }
}

}  // namespace

Efw2Output WriteEfw2(const filing::FileSet& set, const filing::Profile& profile) {
  Efw2Output output;
  const Efw2Layout* layout = Efw2LayoutFor(profile.taxYear);
  if (layout == nullptr || !set.employer) {
    output.errors.push_back(layout == nullptr ? "no EFW2 layout for tax year " +
                                                    std::to_string(profile.taxYear)
                                              : set.employerFileName + ": no employer record");
    return output;
  }
  const data::EmployerRecord& employer = *set.employer;
  std::string employer_where = set.employerFileName + ": ";
  std::string ra, re;
  bool sound = Built(employer_where, output, re, [&] { return BuildRe(*layout, employer, profile); });
  // The RA repeats the employer's texts in fields as long as the RE's: its
  // cuts and faults are the RE's, said once.
  Efw2Output ra_output;
  sound = Built(employer_where, ra_output, ra, [&] { return BuildRa(*layout, employer, profile); }) &&
          sound;
  if (output.errors.empty()) output.errors = ra_output.errors;
  Efw2FileWriter file(*layout, ra, re);
  std::string rw, ro;
  for (std::size_t index = 0; index < set.employees.size(); ++index) {
    const data::EmployeeRecord& employee = set.employees[index];
    std::string where = set.employeeFileName + " record " + std::to_string(index + 1) + " (" +
                        filing::EmployeeDisplayName(employee) + "): ";
    filing::W2Boxes w2 = filing::MapEmployee(employee, employer);
    bool employee_sound =
        Built(where, output, rw, [&] { return BuildRw(*layout, w2, profile); });
    ro.clear();
    if (NeedsRo(w2)) {
      employee_sound = Built(where, output, ro, [&] { return BuildRo(*layout, w2); }) &&
                       employee_sound;
    }
    sound = sound && employee_sound;
    if (sound) file.AddEmployee(rw, ro);
  }
  if (!sound) return output;
  output.bytes = file.Finish();
  output.summary = file.Summary();
  return output;
}

}  // namespace efile
