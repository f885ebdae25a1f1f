#pragma once
// The check the commands run as they go through the records, in one pass:
// the file set opened, the damage found at the open and the employer
// record checked first, then each record checked as it is read (the
// command files it, or not, right after), then what the reads found and
// the end step. Each finding of the files the run concerns is written on
// the messages as it is made, and its errors counted for the refusal
// line; a writer's notes and errors come through Report() and are said
// the same way.

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/refusal_line.h"
#include "efile/efw2_writer.h"
#include "filing/file_set_stream.h"
#include "filing/filing_check.h"
#include "filing/finding.h"
#include "filing/profile.h"
#include "filing/tax_year.h"

namespace commands {

// The records a run goes through.
enum class FiledRecords { kEmployees, kContractors, kBoth };

// What becomes of a file that exists but cannot be read: an error of the
// check, or the end of the command (exit 2) as for any file a command
// cannot read.
enum class Unreadable { kError, kEndsRun };

// What one pass of a run goes through and says.
struct PassScope {
  explicit PassScope(FiledRecords filed_records) : filed(filed_records) {}

  FiledRecords filed;
  Unreadable unreadable = Unreadable::kError;
  // The pass says the employer file's findings; false when another pass
  // of the run does.
  bool employer = true;
  // The contractors are checked by another pass of the run (so the
  // employer's state number, which goes to the IRIS files, is checked
  // here all the same).
  bool contractors_elsewhere = false;
  // The part of the filed file this pass goes through, for a run of
  // passes side by side; the pass of the part that starts the file says
  // the damage the open found in it.
  filing::RecordRange part;
  // Rules of the layers above every record is held to as well (the kept
  // verification answers, a state's rules); may be null.
  const filing::RecordRules* more_rules = nullptr;
  // The records the run files; null: every one. The others are counted
  // and left out.
  const filing::RecordChoice* choice = nullptr;
  // The run makes paper copies: the warnings of how an electronic filing
  // writes a text are left out.
  bool paper = false;
};

class CheckPass {
 public:
  // Opens the file set NAME; nothing is checked yet.
  CheckPass(const std::string& name, const filing::TaxYear& tax_year, const filing::Profile& profile,
            PassScope scope, std::ostream& messages);

  const filing::FileSetNames& Names() const { return set_.Names(); }
  const filing::Profile& Profile() const { return profile_; }
  const filing::TaxYear& TaxYear() const { return tax_year_; }
  const std::optional<data::EmployerRecord>& Employer() const { return set_.Employer(); }
  // What the open found wrong with the files.
  const std::vector<filing::FileDamage>& OpenDamage() const { return open_damage_; }

  // Says `first` (findings made elsewhere, the profile's), the damage
  // found at the open and checks the employer record. With
  // Unreadable::kEndsRun, a file the run reads and cannot read ends the
  // command first.
  void Begin(std::vector<filing::Finding> first = {});
  // The files held records at the open.
  bool HasEmployees() const { return set_.Employees().RecordsAtOpen() > 0; }
  bool HasContractors() const { return set_.Contractors().RecordsAtOpen() > 0; }
  // The check of the pass, for a run that gathers its passes' end steps
  // and totals into one.
  filing::FilingCheck& Check() { return check_; }

  // The next employee (contractor) record the run files, checked and
  // added to the totals, or nullptr after the last; valid until the next
  // call. A file that cannot be read to its end is said then.
  const data::EmployeeRecord* NextEmployee();
  const data::ContractorRecord* NextContractor();
  // For a run that checks blocks of employees elsewhere (on helpers, with
  // checks of their own): the next employee record the run files, not
  // checked, or nullptr after the last; valid until the next call. The
  // damage the reads found is said by SayEmployeeReadDamage, after the
  // records' findings.
  const data::EmployeeRecord* ReadEmployee();
  void SayEmployeeReadDamage();
  // The same for the contractors.
  const data::ContractorRecord* ReadContractor();
  void SayContractorReadDamage();
  // Lines said for the records read by ReadEmployee (their findings, a
  // writer's notes and errors), as made elsewhere, and the places of the
  // errors among them.
  void SayMadeElsewhere(std::string_view lines, std::span<const ErrorPlace> errors);

  // The number (from 1) of the record given last, and its forms.
  int Record() const { return record_; }
  const filing::W2Boxes& Boxes() { return check_.EmployeeBoxes(); }
  const filing::Contractor1099s& Forms() const { return *forms_; }
  // The check found no error in the record given last.
  bool RecordPassed() const { return check_.StepErrors() == 0; }
  // The check found no error so far.
  bool CheckPassed() const { return check_.Errors() == 0; }
  // The records the choice left out so far.
  int LeftOut() const { return left_out_; }

  // The end step: SSNs and TINs that repeat.
  void Finish();

  // Where a writer reports: a note the check said already (a warning of
  // the same record quoting the same text) is left out.
  efile::WriterReport& Report() { return report_; }
  // An error of the command's own (no employee to file): said, counted.
  void Error(const std::string& message, const ErrorPlace& place);

  // No error of the check, a writer or the command so far.
  bool Sound() const { return places_.Count() == 0; }
  // "yearend: 2 errors (...) stop `what`; nothing written".
  std::string RefusalLine(std::string_view what) const { return places_.RefusalLine(what); }
  // Where the errors so far are.
  const ErrorTally& ErrorPlaces() const { return places_; }

  const filing::FilingTotals& Totals() const { return check_.Totals(); }
  int Errors() const { return check_.Errors(); }
  int Warnings() const { return check_.Warnings(); }

 private:
  // Writes the findings of the files the run concerns.
  class Printer : public filing::FindingSink {
   public:
    Printer(CheckPass& pass) : pass_(pass) {}
    void Take(filing::Finding finding) override;

   private:
    CheckPass& pass_;
  };
  class Notes : public efile::WriterReport {
   public:
    Notes(CheckPass& pass) : pass_(pass) {}
    void Note(const efile::TextNote& note) override;
    void Error(const efile::RecordError& error) override;

   private:
    CheckPass& pass_;
  };
  bool Concerns(const std::string& file_name) const;
  template <typename Stream>
  void SayReadDamage(Stream& records, std::size_t known);
  // The next record of `records` that the choice takes (`takes`), those
  // it leaves out counted; at the end, the damage its reads found past
  // `damage_said` is said.
  template <typename Kind, typename Takes>
  const Kind* NextTaken(filing::RecordStream<Kind>& records, Takes takes, std::size_t& damage_said);
  // The same, the damage left for later.
  template <typename Kind, typename Takes>
  const Kind* NextTakenRecord(filing::RecordStream<Kind>& records, Takes takes);

  filing::FileSetStream set_;
  const filing::TaxYear& tax_year_;
  const filing::Profile& profile_;
  PassScope scope_;
  std::ostream& messages_;
  std::vector<filing::FileDamage> open_damage_;
  std::size_t employee_damage_at_open_, contractor_damage_at_open_;
  Printer printer_{*this};
  Notes report_{*this};
  filing::FilingCheck check_;
  // The findings of the step under way, for the notes.
  std::vector<filing::Finding> step_findings_;
  ErrorTally places_;
  int record_ = 0;
  int left_out_ = 0;
  const filing::Contractor1099s* forms_ = nullptr;
};

// The profile NAME.toml with `keys` and its tax year's rules, for the
// writing commands; no file of the set here, or either missing, ends the
// command (exit 2).
struct ProfileAndYear {
  filing::Profile profile;
  const filing::TaxYear* tax_year = nullptr;
};
ProfileAndYear ReadProfileAndYear(const std::string& name, std::span<const std::string_view> keys);

// True when a warning of the same file and record quotes `full`.
bool CheckSaid(const std::vector<filing::Finding>& findings, const std::string& file_name, int record,
               const std::string& full);

// Writes `bytes` as the whole file `name`, owner-only, through a temporary
// file of the run and a rename; a link is written through, and what is not
// a regular file is refused. The rules that know the file set are
// command_output.h's WriteOutput.
void ReplaceWholeFile(const std::string& name, std::string_view bytes);

}  // namespace commands
