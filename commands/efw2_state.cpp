#include "commands/efw2_state.h"

#include <iostream>
#include <optional>

#include "commands/check_first.h"
#include "commands/command_line.h"
#include "commands/command_output.h"
#include "commands/message_stream.h"
#include "efile/state_w2_filing.h"
#include "filing/money.h"
#include "filing/record_text.h"

namespace commands {

namespace {

const efile::StateW2& TableState(const std::string& state) {
  const efile::StateW2* found = efile::FindStateW2(filing::UpperAscii(state));
  if (found == nullptr) {
    throw CommandFailure("efw2 --state " + filing::UpperAscii(state) + ": no state file for " + filing::UpperAscii(state) + "; the table holds " +
                         std::string(efile::StateW2List()));
  }
  return *found;
}

// The profile with the keys the state's file needs, and its tax year.
ProfileAndYear StateProfile(const std::string& name, const efile::StateW2& state) {
  std::span<const std::string_view> keys = !state.records.ra_re ? std::span<const std::string_view>(filing::kCheckProfileKeys)
                                           : state.location     ? std::span<const std::string_view>(filing::kEfw2LocationProfileKeys)
                                                                : std::span<const std::string_view>(filing::kEfw2ProfileKeys);
  return ReadProfileAndYear(name, keys);
}

// "RA, RE, 2 RW, 1 RO, 2 RS, RT, RU, RV, RF": the records the file holds.
std::string RecordsText(const efile::StateW2& state, const efile::StateW2Counts& counts) {
  std::string text;
  auto add = [&](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
  const efile::StateRecordSet& has = state.records;
  if (has.ra_re) add("RA, RE");
  if (has.rw) add(std::to_string(counts.rw) + " RW");
  if (has.ro) add(std::to_string(counts.ro) + " RO");
  add(std::to_string(counts.rs) + " RS");
  if (has.rt) add("RT");
  if (has.ru && counts.ro > 0) add("RU");
  if (has.rv) add("RV");
  if (has.rf) add("RF");
  return text;
}

std::string WrittenText(const std::string& file_name, const efile::StateW2& state, const StateFileRun& filing) {
  std::string name(state.name);
  std::string text = "wrote " + file_name + " for " + name + ": " + RecordsText(state, filing.counts) + "\n";
  if (filing.left_out > 0) {
    text += "left out " + std::to_string(filing.left_out) + (filing.left_out == 1 ? " employee" : " employees") +
            " whose StateName is not " + std::string(state.postal) + "\n";
  }
  text += "RS totals: " + std::to_string(filing.counts.rs) + (filing.counts.rs == 1 ? " W-2" : " W-2s") +
          ", state wages " + filing::CentsText(filing.counts.state_wages) + ", state income tax " +
          filing::CentsText(filing.counts.state_tax) + "\n";
  text += name + " files: " + std::string(state.who) + "\n";
  text += "  due: " + std::string(state.due) + "\n";
  text += "  where: " + std::string(state.where) + "\n";
  return text;
}

}  // namespace

std::string StateEfw2FileName(const std::string& name, const std::string& state) {
  return name + "-" + filing::UpperAscii(state) + ".efw2";
}

StateFileRun FileStateW2(const efile::StateW2& state, const std::string& name, const filing::TaxYear& tax_year,
                         const filing::Profile& profile, files::ByteSink& sink, std::ostream& messages) {
  efile::StateW2Rules rules(state);
  efile::StateW2Employees of_state(state);
  PassScope scope(FiledRecords::kEmployees);
  scope.unreadable = Unreadable::kEndsRun;
  scope.more_rules = &rules;
  scope.choice = &of_state;
  CheckPass pass(name, tax_year, profile, scope, messages);
  pass.Begin();
  const std::string& employee_file = pass.Names().employeeFileName;
  std::optional<efile::StateW2Writer> writer;
  if (pass.Employer() && pass.CheckPassed()) {
    std::string account = efile::AccountInStateForm(state.account, filing::RecordText(pass.Employer()->EmployerStateId))
                              .value_or("");
    writer.emplace(state, *efile::Efw2LayoutFor(profile.taxYear), *pass.Employer(), std::move(account), profile,
                   pass.Names().employerFileName, sink, pass.Report());
  }
  int employees = 0;
  while (const data::EmployeeRecord* employee = pass.NextEmployee()) {
    ++employees;
    // After the check's first error only the check goes on, to say every one.
    if (writer && pass.CheckPassed()) writer->AddEmployee(pass.Boxes(), {employee_file, pass.Record(), employee});
  }
  pass.Finish();
  StateFileRun run;
  run.left_out = pass.LeftOut();
  if (employees == 0) {
    pass.Error(employee_file + ": error: no employee's StateName is " + std::string(state.postal) + ": no " +
                   std::string(state.name) + " W-2 to file",
               {employee_file, 0});
  }
  if (writer && pass.Sound()) writer->Finish();
  run.written = writer && pass.Sound();
  if (!run.written) {
    messages << pass.RefusalLine(std::string(state.name) + "'s state file") << '\n';
    return run;
  }
  run.counts = writer->Counts();
  return run;
}

int WriteStateEfw2File(const std::string& name, const std::string& state_text, const std::string& output) {
  const efile::StateW2& state = TableState(state_text);
  ProfileAndYear read = StateProfile(name, state);
  std::string file_name = output.empty() ? StateEfw2FileName(name, state_text) : output;
  // The file is made as the records are checked; it replaces file_name
  // only when no error was found.
  std::unique_ptr<files::OutputFile> sink = OpenOutput(name, file_name);
  MessageStream messages;
  StateFileRun run = FileStateW2(state, name, *read.tax_year, read.profile, *sink, messages);
  if (!run.written) return kExitDataErrors;
  sink->Commit();
  messages.flush();
  std::cout << WrittenText(file_name, state, run);
  return kExitDone;
}

}  // namespace commands
