#include "review/review_screen.h"

#include "review/finding_rows.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/run_end.h"

#include "review/record_findings.h"
#include "review/record_form.h"
#include "review/record_list.h"
#include "review/record_print.h"
#include "review/record_rewrite.h"

namespace review {

namespace {

constexpr int kTab = 9;
constexpr char kRule = '\xC4';  // the single horizontal line

std::string KeyLine(ListKind kind) {
  std::string other = kind == ListKind::Employees ? "contractors" : "employees";
  return "\x18\x19 PgUp PgDn Home End  Enter edit  D delete  P print  Tab " + other + "  Esc quit";
}

std::string Ordinal(std::int64_t index) { return "record " + std::to_string(index + 1); }

// A file or printer that fails: a full disk, a read-only file, a printer
// out of paper or gone. The review goes on after one; an end the operator
// asked for (Ctrl+C, a signal) or exhausted memory still ends it.
bool IsFileOrPrinterFailure(const platform::RunEnd& end) {
  switch (end.ExitCode()) {
    case platform::kErrFileNotFound:
    case platform::kErrPathNotFound:
    case platform::kErrTooManyOpenFiles:
    case platform::kErrAccessDenied:
    case platform::kErrDiskRead:
    case platform::kErrDiskWrite:
    case platform::kErrDeviceOutOfPaper:
    case platform::kErrDeviceWriteFault:
      return true;
    default:
      return false;
  }
}

std::string FailureText(const platform::RunEnd& end) { return end.Reason().empty() ? end.Text() : end.Reason(); }

// A correction typed but not written: shown again on the form when the
// same record is opened next.
struct UnwrittenCorrection {
  ListKind kind;
  std::int64_t index;
  std::vector<std::uint8_t> stored, corrected;
};

class ReviewScreen {
 public:
  ReviewScreen(data::Program& program, const ReviewChecks& checks)
      : program_(program), console_(program.machine.console), checks_(checks) {}

  void Run() {
    Load(ListKind::Employees);
    for (;;) {
      Draw();
      int key = console_.ReadKey();
      // A notice tells what the last key did, until the next one.
      notice_.clear();
      if (key == platform::kKeyExtended) {
        HandleExtended(console_.ReadKey());
      } else if (key == platform::kKeyEscape || key == 'q' || key == 'Q') {
        return;
      } else {
        HandleKey(key);
      }
    }
  }

 private:
  std::int64_t& Bar() { return bars_[static_cast<std::size_t>(list_.kind)]; }
  std::int64_t& Top() { return tops_[static_cast<std::size_t>(list_.kind)]; }

  void Load(ListKind kind) {
    list_ = LoadList(program_, kind);
    findings_ = FindingsOfList(checks_, list_);
    MoveBar(0);
  }

  // Moves the bar by `rows`, kept on a record and in sight.
  void MoveBar(std::int64_t rows) {
    std::int64_t last = std::max<std::int64_t>(list_.Count() - 1, 0);
    Bar() = std::clamp<std::int64_t>(Bar() + rows, 0, last);
    Top() = std::clamp<std::int64_t>(Top(), std::max<std::int64_t>(Bar() - kListRows + 1, 0), Bar());
  }

  void HandleExtended(int scan) {
    switch (scan) {
      case platform::kScanUp: return MoveBar(-1);
      case platform::kScanDown: return MoveBar(1);
      case platform::kScanPageUp: return MoveBar(-kListRows);
      case platform::kScanPageDown: return MoveBar(kListRows);
      case platform::kScanHome: return MoveBar(-list_.Count());
      case platform::kScanEnd: return MoveBar(list_.Count());
      case platform::kScanDelete: return Delete();
      default: return Refuse();
    }
  }

  void HandleKey(int key) {
    switch (key) {
      case kTab:
        return Load(list_.kind == ListKind::Employees ? ListKind::Contractors : ListKind::Employees);
      case platform::kKeyEnter: return Correct();
      case 'd': case 'D': return Delete();
      case 'p': case 'P': return Print();
      default: return Refuse();
    }
  }

  void Refuse() { console_.Write('\a'); }

  bool HasRecord() {
    if (list_.Count() > 0) return true;
    Refuse();
    return false;
  }

  // The record on its form: the correction not written last time, if it
  // was this record's, else what is stored.
  std::optional<std::vector<std::uint8_t>> CorrectedOnForm(std::int64_t index) {
    std::span<const std::uint8_t> stored = list_.Record(index);
    bool resume = unwritten_ && unwritten_->kind == list_.kind && unwritten_->index == index &&
                  std::equal(stored.begin(), stored.end(), unwritten_->stored.begin(), unwritten_->stored.end());
    if (!resume) return CorrectOnForm(program_, list_, index);
    std::vector<std::uint8_t> kept(stored.begin(), stored.end());
    auto place = list_.bytes.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(index) * list_.recordSize);
    std::copy(unwritten_->corrected.begin(), unwritten_->corrected.end(), place);
    std::optional<std::vector<std::uint8_t>> corrected = CorrectOnForm(program_, list_, index);
    std::copy(kept.begin(), kept.end(), place);
    return corrected;
  }

  void Correct() {
    if (!HasRecord()) return;
    std::int64_t index = Bar();
    std::optional<std::vector<std::uint8_t>> corrected = CorrectedOnForm(index);
    console_.NormVideo();
    if (!corrected) {
      notice_ = Ordinal(index) + " left as it was";
      return;
    }
    std::span<const std::uint8_t> stored = list_.Record(index);
    if (std::equal(stored.begin(), stored.end(), corrected->begin(), corrected->end())) {
      notice_ = Ordinal(index) + " unchanged";
      unwritten_.reset();
      return;
    }
    std::vector<std::uint8_t> storedBytes(stored.begin(), stored.end());
    try {
      RewriteResult result =
          RewriteRecord(FileOf(program_, list_.kind), index, stored, *corrected, *program_.fileSteps);
      unwritten_.reset();
      Reload(result, Ordinal(index) + " written back to " + list_.fileName);
    } catch (const platform::RunEnd& end) {
      if (!IsFileOrPrinterFailure(end)) throw;
      unwritten_ = UnwrittenCorrection{list_.kind, index, std::move(storedBytes), std::move(*corrected)};
      Load(list_.kind);
      notice_ = Ordinal(index) + " NOT written: " + FailureText(end) + "; the correction is kept";
    }
  }

  void Delete() {
    if (!HasRecord()) return;
    std::int64_t index = Bar();
    std::string name = RecordName(list_, index);
    if (!AskDelete(index, name)) return;
    try {
      RewriteResult result =
          DeleteRecord(FileOf(program_, list_.kind), index, list_.Record(index), *program_.fileSteps);
      Reload(result, Ordinal(index) + " (" + name + ") deleted from " + list_.fileName);
    } catch (const platform::RunEnd& end) {
      if (!IsFileOrPrinterFailure(end)) throw;
      Load(list_.kind);
      notice_ = Ordinal(index) + " NOT deleted: " + FailureText(end);
    }
  }

  bool AskDelete(std::int64_t index, const std::string& name) {
    std::string question = " Delete record " + std::to_string(index + 1) + " (" + name + ")?  (Y/N) ";
    DrawRow(kKeyRow, question, kBarAttribute);
    console_.GotoXY(static_cast<int>(std::min<std::size_t>(question.size() + 1, platform::kScreenColumns)), kKeyRow);
    int key = console_.ReadKey();
    if (key == platform::kKeyExtended) console_.ReadKey();
    return key == 'y' || key == 'Y';
  }

  // Reads the file again after a rewrite: what the list shows is always
  // what is on the disk.
  void Reload(RewriteResult result, const std::string& done) {
    if (result == RewriteResult::Done) {
      notice_ = done;
    } else if (list_.PartialBytes() != 0) {
      notice_ = list_.fileName + " ends in a partial record: nothing was changed";
    } else {
      notice_ = list_.fileName + " changed on the disk: nothing was changed, the list is read again";
    }
    Load(list_.kind);
  }

  void Print() {
    if (!HasRecord()) return;
    try {
      if (PrintRecordForm(program_, list_, Bar()) == PrintResult::NoEmployerFile) {
        notice_ = "File for " + program_.FileSetName + " Does Not Exist: nothing printed";
      } else {
        notice_ = "the form of " + Ordinal(Bar()) + " printed to LPT1";
      }
    } catch (const platform::RunEnd& end) {
      if (!IsFileOrPrinterFailure(end)) throw;
      notice_ = "the form of " + Ordinal(Bar()) + " NOT printed: " + FailureText(end);
    }
  }

  void DrawRow(int row, const std::string& text, std::uint8_t attribute) {
    console_.GotoXY(1, row);
    console_.SetTextAttr(attribute);
    std::string cells = text.substr(0, platform::kScreenColumns);
    cells.resize(platform::kScreenColumns, ' ');
    // The last cell of the screen is written directly: the console would
    // scroll the window after it.
    console_.Write(std::string_view(cells).substr(0, platform::kScreenColumns - (row == kKeyRow ? 1 : 0)));
    if (row == kKeyRow) {
      program_.machine.screen.SetCell(platform::kScreenColumns, row, static_cast<std::uint8_t>(cells.back()), attribute);
    }
    console_.NormVideo();
  }

  void DrawList() {
    if (list_.Count() == 0) {
      std::string what = list_.kind == ListKind::Employees ? "employees" : "contractors";
      DrawRow(kFirstListRow,
              list_.fileExists ? "  No " + what + " in " + list_.fileName
                               : "  " + list_.fileName + " does not exist: no " + what + " yet",
              console_.NormalAttr());
      return;
    }
    for (int row = 0; row < kListRows && Top() + row < list_.Count(); ++row) {
      std::int64_t index = Top() + row;
      DrawRow(kFirstListRow + row, ListRow(list_, index), index == Bar() ? kBarAttribute : console_.NormalAttr());
    }
  }

  void DrawFindings() {
    std::string label = notice_.empty() ? std::string() : " " + notice_ + " ";
    if (label.empty() && list_.Count() > 0) {
      label = " Checks of " + Ordinal(Bar()) + (checks_.note.empty() ? "" : " (" + checks_.note + ")") + " ";
    }
    std::string rule = std::string(2, kRule) + label;
    rule.resize(platform::kScreenColumns, kRule);
    DrawRow(kNoticeRow, rule, console_.NormalAttr());
    if (list_.Count() == 0) return;
    std::vector<std::string> texts;
    if (!findings_) {
      texts = {"No checks: " + checks_.unavailable};
    } else if ((*findings_)[static_cast<std::size_t>(Bar())].empty()) {
      texts = {"No findings."};
    } else {
      // The rule row names the record: each line keeps what was found.
      for (const std::string& finding : (*findings_)[static_cast<std::size_t>(Bar())]) {
        std::size_t at = finding.find("): ");
        texts.push_back(at == std::string::npos ? finding : finding.substr(at + 3));
      }
    }
    std::vector<std::string> lines =
        FindingRows(texts, platform::kScreenColumns, kFindingRows, "yearend check " + program_.FileSetName);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      DrawRow(kFirstFindingRow + static_cast<int>(i), lines[i], console_.NormalAttr());
    }
  }

  void Draw() {
    console_.NormVideo();
    console_.ClrScr();
    DrawRow(kTitleRow, ListTitle(list_), kTitleAttribute);
    DrawRow(kHeadingRow, ListHeadings(list_.kind), console_.NormalAttr());
    DrawList();
    DrawFindings();
    DrawRow(kKeyRow, KeyLine(list_.kind), kBarAttribute);
    console_.GotoXY(1, kFirstListRow + static_cast<int>(Bar() - Top()));
  }

  data::Program& program_;
  platform::Console& console_;
  const ReviewChecks& checks_;
  ListFindings findings_;  // of list_, by record
  RecordList list_;
  std::array<std::int64_t, 2> bars_{};
  std::array<std::int64_t, 2> tops_{};
  std::string notice_;
  std::optional<UnwrittenCorrection> unwritten_;
};

}  // namespace

void RunReviewScreen(data::Program& program, const ReviewChecks& checks) { ReviewScreen(program, checks).Run(); }

}  // namespace review
