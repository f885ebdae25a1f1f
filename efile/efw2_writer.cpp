#include "efile/efw2_writer.h"

#include "efile/efw2_records.h"
#include "efile/record_place.h"
#include "filing/w2_boxes.h"

namespace efile {

Efw2Output WriteEfw2(const filing::FileSet& set, const filing::Profile& profile) {
  Efw2Output output;
  const Efw2Layout* layout = Efw2LayoutFor(profile.taxYear);
  if (layout == nullptr || !set.employer) {
    output.errors.push_back(
        layout == nullptr
            ? RecordError{"", 0, "no EFW2 layout for tax year " + std::to_string(profile.taxYear)}
            : RecordError{set.employerFileName, 0, set.employerFileName + ": error: no employer record"});
    return output;
  }
  const data::EmployerRecord& employer = *set.employer;
  RecordPlace employer_source{set.employerFileName, 1, nullptr};
  RecordBuilder ra(layout->ra), re(layout->re);
  bool sound = Built(employer_source, output.notes, output.errors, re,
                     [&](RecordBuilder& record) { BuildRe(record, employer, profile); });
  // The RA repeats the employer's texts in fields as long as the RE's: its
  // notes and faults are the RE's, said once.
  Efw2Output ra_output;
  sound = Built(employer_source, ra_output.notes, ra_output.errors, ra,
                [&](RecordBuilder& record) { BuildRa(record, employer, profile); }) &&
          sound;
  if (output.errors.empty()) output.errors = ra_output.errors;
  Efw2FileWriter file(*layout, ra.Bytes(), re.Bytes());
  file.Reserve(set.employees.size());
  EmployeeFields fields(*layout, profile);
  RecordBuilder rw(layout->rw), ro(layout->ro);
  for (std::size_t index = 0; index < set.employees.size(); ++index) {
    const data::EmployeeRecord& employee = set.employees[index];
    RecordPlace source{set.employeeFileName, static_cast<int>(index + 1), &employee};
    filing::W2Boxes w2 = filing::MapEmployee(employee, employer);
    bool employee_sound =
        Built(source, output.notes, output.errors, rw, [&](RecordBuilder& record) { BuildRw(record, fields, w2); });
    bool has_ro = NeedsRo(w2);
    if (has_ro) {
      employee_sound =
          Built(source, output.notes, output.errors, ro, [&](RecordBuilder& record) { BuildRo(record, fields, w2); }) &&
          employee_sound;
    }
    sound = sound && employee_sound;
    if (sound) file.AddEmployee(rw, has_ro ? &ro : nullptr);
  }
  if (!sound) return output;
  output.bytes = file.Finish();
  output.summary = file.Summary();
  return output;
}

filing::W3Totals W3TotalsOf(const Efw2Summary& summary) {
  filing::W3Totals w3;
  w3.forms = static_cast<int>(summary.rw_count);
  for (const RecordTotal& total : summary.rt_totals) {
    std::string_view key = total.field->key;
    filing::Cents cents = total.cents;
    if (key == "box1") w3.box1 = cents;
    if (key == "box2") w3.box2 = cents;
    if (key == "box3") w3.box3 = cents;
    if (key == "box4") w3.box4 = cents;
    if (key == "box5") w3.box5 = cents;
    if (key == "box6") w3.box6 = cents;
    if (key == "box7") w3.box7 = cents;
    if (key == "box10") w3.box10 = cents;
    if (key == "nonqual_457" || key == "nonqual_not_457") w3.box11 += cents;
    if (key == "code_c") w3.box12C = cents;
    if (key == "code_d") w3.box12D = cents;
  }
  return w3;
}

}  // namespace efile
