#include "commands/efw2_state.h"

#include <iostream>

#include "commands/check_first.h"
#include "commands/command_inputs.h"
#include "commands/command_line.h"
#include "commands/command_output.h"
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

filing::Profile StateProfile(const std::string& name, const efile::StateW2& state) {
  std::span<const std::string_view> keys = !state.records.ra_re ? std::span<const std::string_view>(filing::kCheckProfileKeys)
                                           : state.location     ? std::span<const std::string_view>(filing::kEfw2LocationProfileKeys)
                                                                : std::span<const std::string_view>(filing::kEfw2ProfileKeys);
  try {
    return filing::ReadProfile(filing::ProfileFileName(name), keys);
  } catch (const filing::ProfileError& error) {
    throw CommandFailure(ProfileErrorText(error));
  }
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

std::string WrittenText(const std::string& file_name, const efile::StateW2& state, const efile::StateW2Filing& filing) {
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

int WriteStateEfw2File(const std::string& name, const std::string& state_text, const std::string& output) {
  const efile::StateW2& state = TableState(state_text);
  filing::Profile profile = StateProfile(name, state);
  const filing::TaxYear& tax_year = SupportedTaxYear(profile.taxYear);
  std::string file_name = output.empty() ? StateEfw2FileName(name, state_text) : output;
  // The file is made as the records are checked; it replaces file_name
  // only when no error was found.
  std::unique_ptr<files::OutputFile> sink = OpenOutput(name, file_name);
  efile::StateW2Filing filing = efile::FileStateW2(state, name, tax_year, profile, *sink);
  std::vector<ErrorPlace> places;
  for (const filing::Finding& finding : filing.findings) {
    std::cerr << filing::FindingText(finding) << '\n';
    if (finding.severity == filing::Severity::Error) places.push_back({finding.fileName, finding.record});
  }
  for (const efile::TextNote& note : filing.notes) {
    if (!CheckSaid(filing.findings, note.file_name, note.record, note.full)) std::cerr << note.message << '\n';
  }
  std::string what = std::string(state.name) + "'s state file";
  if (!filing.errors.empty()) {
    for (const efile::RecordError& error : filing.errors) places.push_back({error.file_name, error.record});
    for (const efile::RecordError& error : filing.errors) std::cerr << error.message << '\n';
  }
  if (!filing.Written()) {
    std::cerr << RefusalLine(places, what) << '\n';
    return kExitDataErrors;
  }
  sink->Commit();
  std::cout << WrittenText(file_name, state, filing);
  return kExitDone;
}

}  // namespace commands
