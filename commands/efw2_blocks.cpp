#include "commands/efw2_blocks.h"

#include <memory>
#include <vector>

#include "commands/lane_rounds.h"

namespace commands {

namespace {

// Records a lane checks and builds in a round.
constexpr std::size_t kRecordsABlock = 512;

using Amount = std::pair<const efile::LayoutField*, std::int64_t>;
// Amounts an employee's RW and RO are given, as a rule.
constexpr std::size_t kAmountsAnEmployee = 24;

// Where one employee's part of a lane's lines, errors, bytes and amounts
// ends: the check's first, then the writer's.
struct EmployeeStep {
  std::size_t check_lines = 0, check_errors = 0;
  std::size_t writer_lines = 0, writer_errors = 0;
  std::size_t rw_amounts = 0, ro_amounts = 0;
  std::size_t bytes = 0;
  bool check_passed = true;  // no error of the check in the record
  bool built = false;        // the writer built its records without error
  bool has_ro = false;
};

// A block of employees, checked with a check of the lane's own and built
// with builders of its own; what the check and the builders say is kept,
// in the order they say it, for the turn of the block.
class Lane : public filing::FindingSink, public efile::WriterReport {
 public:
  Lane(const CheckPass& pass, const efile::Efw2Layout& layout, filing::FilingCheck& whole)
      : employee_file_(pass.Names().employeeFileName),
        check_(pass.Names(), pass.TaxYear(), pass.Profile(), *this),
        builder_(layout, pass.Profile()) {
    if (pass.Employer()) check_.UseEmployer(*pass.Employer());
    check_.NumbersTo(whole);
    // Room made once: what grows as it fills is copied and touched anew.
    records.reserve(kRecordsABlock);
    numbers.reserve(kRecordsABlock);
    steps_.reserve(kRecordsABlock);
    bytes_.reserve(kRecordsABlock * 2 * efile::kEfw2RecordLength);
    amounts_.reserve(kRecordsABlock * kAmountsAnEmployee);
  }

  std::vector<data::EmployeeRecord> records;
  std::vector<int> numbers;  // of the records, from 1

  // Checks the block's records and, with `write`, builds the records of
  // each until the check finds an error.
  void Go(bool write) {
    Clear();
    for (std::size_t index = 0; index < records.size(); ++index) {
      const data::EmployeeRecord& employee = records[index];
      int record = numbers[index];
      EmployeeStep step;
      step_findings_.clear();
      rw_amounts_end_ = amounts_.size();
      check_.Employee(employee, record);
      step.check_passed = check_.StepErrors() == 0;
      step.check_lines = lines_.size();
      step.check_errors = errors_.size();
      write = write && step.check_passed;
      if (write) Build(employee, record, step);
      step.writer_lines = lines_.size();
      step.writer_errors = errors_.size();
      step.rw_amounts = rw_amounts_end_;
      step.ro_amounts = amounts_.size();
      step.bytes = bytes_.size();
      steps_.push_back(step);
    }
  }

  // Says the block and puts its records on `writer` in file order, while
  // `check_passed` (the check found no error before) holds.
  void Say(CheckPass& pass, efile::Efw2Writer* writer, bool& check_passed) const {
    std::size_t lines = 0, errors = 0, amounts = 0, bytes = 0;
    auto say = [&](std::size_t lines_end, std::size_t errors_end) {
      pass.SayMadeElsewhere(std::string_view(lines_).substr(lines, lines_end - lines),
                            std::span<const ErrorPlace>(errors_).subspan(errors, errors_end - errors));
      lines = lines_end;
      errors = errors_end;
    };
    for (const EmployeeStep& step : steps_) {
      say(step.check_lines, step.check_errors);
      check_passed = check_passed && step.check_passed;
      if (writer != nullptr && check_passed) {
        say(step.writer_lines, step.writer_errors);
        std::string_view built(bytes_);
        std::span<const Amount> given(amounts_);
        efile::BuiltRecord rw, ro;
        if (step.built) {
          rw = {built.substr(bytes, efile::kEfw2RecordLength), given.subspan(amounts, step.rw_amounts - amounts)};
        }
        if (step.has_ro) {
          ro = {built.substr(bytes + efile::kEfw2RecordLength, efile::kEfw2RecordLength),
                given.subspan(step.rw_amounts, step.ro_amounts - step.rw_amounts)};
        }
        writer->AddBuiltEmployee(step.built, rw, step.has_ro ? &ro : nullptr);
      }
      lines = step.writer_lines;
      errors = step.writer_errors;
      amounts = step.ro_amounts;
      bytes = step.bytes;
    }
  }

  const filing::FilingCheck& Check() const { return check_; }

 private:
  void Clear() {
    step_findings_.clear();
    steps_.clear();
    lines_.clear();
    errors_.clear();
    bytes_.clear();
    amounts_.clear();
    rw_amounts_end_ = 0;
  }

  void Build(const data::EmployeeRecord& employee, int record, EmployeeStep& step) {
    efile::RecordPlace source{employee_file_, record, &employee};
    step.built = builder_.Build(check_.EmployeeBoxes(), source, *this);
    if (!step.built) {
      rw_amounts_end_ = amounts_.size();
      return;
    }
    const efile::RecordBuilder& rw = builder_.Rw();
    bytes_ += rw.Bytes();
    amounts_.insert(amounts_.end(), rw.Amounts().begin(), rw.Amounts().end());
    rw_amounts_end_ = amounts_.size();
    if (const efile::RecordBuilder* ro = builder_.Ro()) {
      step.has_ro = true;
      bytes_ += ro->Bytes();
      amounts_.insert(amounts_.end(), ro->Amounts().begin(), ro->Amounts().end());
    }
  }

  void Take(filing::Finding finding) override {
    lines_ += filing::FindingText(finding);
    lines_ += '\n';
    if (finding.severity == filing::Severity::Error) errors_.push_back({finding.fileName, finding.record});
    step_findings_.push_back(std::move(finding));
  }
  void Note(const efile::TextNote& note) override {
    if (CheckSaid(step_findings_, note.file_name, note.record, note.full)) return;
    lines_ += note.message;
    lines_ += '\n';
  }
  void Error(const efile::RecordError& error) override {
    lines_ += error.message;
    lines_ += '\n';
    errors_.push_back({error.file_name, error.record});
  }

  const std::string& employee_file_;
  filing::FilingCheck check_;
  efile::EmployeeRecords builder_;
  std::vector<filing::Finding> step_findings_;
  std::vector<EmployeeStep> steps_;
  std::string lines_;
  std::vector<ErrorPlace> errors_;
  std::string bytes_;
  std::vector<Amount> amounts_;
  std::size_t rw_amounts_end_ = 0;
};

}  // namespace

int CheckAndWriteEmployees(CheckPass& pass, const efile::Efw2Layout& layout, efile::Efw2Writer* writer) {
  std::vector<std::unique_ptr<Lane>> lanes;
  for (std::size_t lane = 0; lane < 2 * LanesARound(); ++lane) {
    lanes.push_back(std::make_unique<Lane>(pass, layout, pass.Check()));
  }
  bool check_passed = pass.CheckPassed();
  bool at_end = false;
  int employees = 0;
  auto fill = [&](Lane& lane) {
    std::size_t got = FillBlock(lane.records, lane.numbers, kRecordsABlock, pass, [&] { return pass.ReadEmployee(); },
                                at_end);
    employees += static_cast<int>(got);
    return got > 0;
  };
  // The check may find an error in the round said meanwhile: the records
  // built then are left out as they are said.
  bool write = false;
  auto before_round = [&] {
    // The places of the SSNs of the round's records, past those made at
    // the open when the file grew.
    pass.Check().MakeRoomForEmployees(static_cast<std::size_t>(pass.Record()));
    write = writer != nullptr && check_passed;
  };
  GoInRounds<Lane>(
      lanes, fill, [&](Lane& lane) { lane.Go(write); }, [&](const Lane& lane) { lane.Say(pass, writer, check_passed); },
      before_round);
  AddLaneChecks<Lane>(pass, lanes);
  pass.SayEmployeeReadDamage();
  return employees;
}

}  // namespace commands
