#include "commands/iris_blocks.h"

#include <memory>
#include <optional>
#include <vector>

#include "commands/lane_rounds.h"

namespace commands {

namespace {

// Records a lane checks and makes the rows of in a round.
constexpr std::size_t kRecordsABlock = 512;

// Where one contractor's part of a lane's lines, errors and rows ends: the
// check's first, then the writer's.
struct ContractorStep {
  std::size_t check_lines = 0, check_errors = 0;
  std::size_t writer_lines = 0;  // of the lane's writer lines
  std::size_t rows = 0;
  std::size_t nec_row = 0;       // its NEC row's length
  bool has_nec_row = false, has_misc_row = false;
  bool made_error = false;   // the rows' making reported an error
  bool check_passed = true;  // no error of the check in the record
};

// A line of the writer's: where it ends, and what it is.
struct WriterLine {
  std::size_t end;
  bool payer;  // of the payer's columns, said once however many lanes make them
  std::optional<ErrorPlace> error;
};

// A block of contractors, checked with a check of the lane's own and their
// rows made by a maker of its own; what they say is kept, in the order
// they say it, for the turn of the block.
class Lane : public filing::FindingSink, public efile::WriterReport {
 public:
  Lane(const CheckPass& pass, filing::FilingCheck& whole, bool write)
      : employer_file_(pass.Names().employerFileName),
        check_(pass.Names(), pass.TaxYear(), pass.Profile(), *this) {
    if (pass.Employer()) check_.UseEmployer(*pass.Employer());
    check_.NumbersTo(whole);
    if (write && pass.Employer()) {
      // What the payer's columns report, the writer said.
      muted_ = true;
      maker_.emplace(*pass.Employer(), pass.Profile(),
                     efile::IrisSources{pass.Names().employerFileName, pass.Names().contractorFileName}, *this);
      muted_ = false;
    }
    records.reserve(kRecordsABlock);
    numbers.reserve(kRecordsABlock);
    steps_.reserve(kRecordsABlock);
  }

  std::vector<data::ContractorRecord> records;
  std::vector<int> numbers;  // of the records, from 1

  // Checks the block's records and, with `write`, makes the rows of each
  // until the check finds an error.
  void Go(bool write) {
    Clear();
    write = write && maker_.has_value();
    for (std::size_t index = 0; index < records.size(); ++index) {
      int record = numbers[index];
      ContractorStep step;
      step_findings_.clear();
      const filing::Contractor1099s& forms = check_.Contractor(records[index], record);
      step.check_passed = check_.StepErrors() == 0;
      step.check_lines = lines_.size();
      step.check_errors = errors_.size();
      write = write && step.check_passed;
      if (write) Make(forms, record, step);
      step.writer_lines = writer_lines_.size();
      step.rows = rows_.size();
      steps_.push_back(step);
    }
  }

  // Says the block and puts its rows on `writer` in file order, while
  // `check_passed` (the check found no error before) holds; the payer's
  // lines only while `payer_said` does not.
  void Say(CheckPass& pass, efile::IrisWriter* writer, bool& check_passed, bool& payer_said) const {
    std::size_t lines = 0, errors = 0, writer_lines = 0, rows = 0;
    for (const ContractorStep& step : steps_) {
      pass.SayMadeElsewhere(std::string_view(lines_).substr(lines, step.check_lines - lines),
                            std::span<const ErrorPlace>(errors_).subspan(errors, step.check_errors - errors));
      lines = step.check_lines;
      errors = step.check_errors;
      check_passed = check_passed && step.check_passed;
      if (writer != nullptr && check_passed) {
        bool payer = false;
        for (std::size_t at = writer_lines; at < step.writer_lines; ++at) {
          const WriterLine& line = writer_lines_[at];
          if (!line.payer || !payer_said) {
            std::span<const ErrorPlace> error;
            if (line.error) error = std::span<const ErrorPlace>(&*line.error, 1);
            pass.SayMadeElsewhere(std::string_view(lines_).substr(lines, line.end - lines), error);
          }
          payer = payer || line.payer;
          lines = line.end;
        }
        payer_said = payer_said || payer;
        efile::IrisMadeRows made;
        std::string_view made_rows = std::string_view(rows_).substr(rows, step.rows - rows);
        if (step.has_nec_row) made.nec_row = made_rows.substr(0, step.nec_row);
        if (step.has_misc_row) made.misc_row = made_rows.substr(step.has_nec_row ? step.nec_row : 0);
        made.error = step.made_error;
        writer->AddMadeRows(made);
      }
      if (step.writer_lines > 0 && step.writer_lines > writer_lines) lines = writer_lines_[step.writer_lines - 1].end;
      writer_lines = step.writer_lines;
      rows = step.rows;
    }
  }

  const filing::FilingCheck& Check() const { return check_; }

 private:
  void Clear() {
    step_findings_.clear();
    steps_.clear();
    lines_.clear();
    errors_.clear();
    writer_lines_.clear();
    rows_.clear();
  }

  void Make(const filing::Contractor1099s& forms, int record, ContractorStep& step) {
    efile::IrisMadeRows made = maker_->Make(forms, record);
    step.made_error = made.error;
    if (made.nec_row) {
      step.has_nec_row = true;
      step.nec_row = made.nec_row->size();
      rows_ += *made.nec_row;
    }
    if (made.misc_row) {
      step.has_misc_row = true;
      rows_ += *made.misc_row;
    }
  }

  void Take(filing::Finding finding) override {
    lines_ += filing::FindingText(finding);
    lines_ += '\n';
    if (finding.severity == filing::Severity::Error) errors_.push_back({finding.fileName, finding.record});
    step_findings_.push_back(std::move(finding));
  }
  void Note(const efile::TextNote& note) override {
    if (muted_ || CheckSaid(step_findings_, note.file_name, note.record, note.full)) return;
    lines_ += note.message;
    lines_ += '\n';
    writer_lines_.push_back({lines_.size(), note.file_name == employer_file_, std::nullopt});
  }
  void Error(const efile::RecordError& error) override {
    if (muted_) return;
    lines_ += error.message;
    lines_ += '\n';
    writer_lines_.push_back({lines_.size(), error.file_name == employer_file_, ErrorPlace{error.file_name, error.record}});
  }

  const std::string& employer_file_;
  filing::FilingCheck check_;
  std::optional<efile::IrisRowMaker> maker_;
  bool muted_ = false;
  std::vector<filing::Finding> step_findings_;
  std::vector<ContractorStep> steps_;
  std::string lines_;
  std::vector<ErrorPlace> errors_;
  std::vector<WriterLine> writer_lines_;
  std::string rows_;
};

}  // namespace

void CheckAndWriteContractors(CheckPass& pass, efile::IrisWriter* writer) {
  std::vector<std::unique_ptr<Lane>> lanes;
  for (std::size_t lane = 0; lane < 2 * LanesARound(); ++lane) {
    lanes.push_back(std::make_unique<Lane>(pass, pass.Check(), writer != nullptr));
  }
  bool check_passed = pass.CheckPassed();
  bool payer_said = false;
  bool at_end = false;
  auto fill = [&](Lane& lane) {
    return FillBlock(lane.records, lane.numbers, kRecordsABlock, pass, [&] { return pass.ReadContractor(); }, at_end) >
           0;
  };
  // The check may find an error in the round said meanwhile: the rows made
  // then are left out as they are said.
  bool write = false;
  auto before_round = [&] {
    // The places of the TINs of the round's records, past those made at
    // the open when the file grew.
    pass.Check().MakeRoomForContractors(static_cast<std::size_t>(pass.Record()));
    write = writer != nullptr && check_passed;
  };
  GoInRounds<Lane>(
      lanes, fill, [&](Lane& lane) { lane.Go(write); },
      [&](const Lane& lane) { lane.Say(pass, writer, check_passed, payer_said); }, before_round);
  AddLaneChecks<Lane>(pass, lanes);
  pass.SayContractorReadDamage();
}

}  // namespace commands
