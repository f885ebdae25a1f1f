#include "efile/efw2_writer.h"

namespace efile {

EmployerRecords BuildEmployerRecords(const Efw2Layout& layout, const data::EmployerRecord& employer,
                                     const filing::Profile& profile, const RecordPlace& source,
                                     WriterReport& report) {
  RecordBuilder ra(layout.ra), re(layout.re);
  bool sound = Built(source, report, re, [&](RecordBuilder& record) { BuildRe(record, employer, profile); });
  KeptReport ra_report;
  Built(source, ra_report, ra, [&](RecordBuilder& record) { BuildRa(record, employer, profile); });
  if (sound) {
    for (const RecordError& error : ra_report.errors) report.Error(error);
    sound = ra_report.errors.empty();
  }
  return {ra.Bytes(), re.Bytes(), sound};
}

EmployeeRecords::EmployeeRecords(const Efw2Layout& layout, const filing::Profile& profile)
    : rw_(layout.rw), ro_(layout.ro), fields_(layout, profile) {}

bool EmployeeRecords::Build(const filing::W2Boxes& w2, const RecordPlace& source, WriterReport& report,
                            bool with_ro) {
  bool built = Built(source, report, rw_, [&](RecordBuilder& rw) { BuildRw(rw, fields_, w2); });
  has_ro_ = with_ro && NeedsRo(w2);
  if (has_ro_) built = Built(source, report, ro_, [&](RecordBuilder& ro) { BuildRo(ro, fields_, w2); }) && built;
  return built;
}

Efw2Writer::Efw2Writer(const Efw2Layout& layout, const data::EmployerRecord& employer,
                       const filing::Profile& profile, Efw2Sources sources, files::ByteSink& sink,
                       WriterReport& report)
    : layout_(layout),
      profile_(profile),
      sources_(std::move(sources)),
      report_(report),
      gate_(sink),
      employer_records_(BuildEmployer(employer)),
      employees_(layout, profile),
      file_(layout, employer_records_.ra, employer_records_.re, gate_) {}

EmployerRecords Efw2Writer::BuildEmployer(const data::EmployerRecord& employer) {
  EmployerRecords records =
      BuildEmployerRecords(layout_, employer, profile_, RecordPlace{sources_.employer_file_name, 1, nullptr}, report_);
  if (!records.sound) gate_.Close();
  return records;
}

bool Efw2Writer::AddEmployee(const filing::W2Boxes& w2, const data::EmployeeRecord& employee, int record) {
  RecordPlace source{sources_.employee_file_name, record, &employee};
  if (!employees_.Build(w2, source, report_)) {
    gate_.Close();
    return false;
  }
  if (Sound()) file_.AddEmployee(employees_.Rw(), employees_.Ro());
  return true;
}

bool Efw2Writer::AddBuiltEmployee(bool built, const BuiltRecord& rw, const BuiltRecord* ro) {
  if (!built) {
    gate_.Close();
    return false;
  }
  if (Sound()) file_.AddEmployee(rw, ro);
  return true;
}

const Efw2Summary& Efw2Writer::Finish() {
  if (Sound()) file_.Finish();
  return file_.Summary();
}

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
  KeptReport report;
  files::StringSink sink(output.bytes);
  Efw2Writer writer(*layout, *set.employer, profile, {set.employerFileName, set.employeeFileName}, sink, report);
  for (std::size_t index = 0; index < set.employees.size(); ++index) {
    const data::EmployeeRecord& employee = set.employees[index];
    writer.AddEmployee(filing::MapEmployee(employee, *set.employer), employee, static_cast<int>(index + 1));
  }
  output.summary = writer.Finish();
  output.notes = std::move(report.notes);
  output.errors = std::move(report.errors);
  if (!writer.Sound()) output.bytes.clear();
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
