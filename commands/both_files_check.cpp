#include "commands/both_files_check.h"

#include <sys/stat.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <ostream>
#include <thread>
#include <utility>

#include "commands/check_first.h"
#include "commands/held_messages.h"
#include "data/records.h"
#include "filing/file_set.h"

namespace commands {

namespace {

// Parts smaller than this are not worth a thread of their own.
constexpr std::size_t kLeastPart = 20'000;
// At most this many parts a file.
constexpr std::size_t kMostParts = 4;
// What each helper holds in memory before the rest goes to a temporary
// file, until its turn.
constexpr std::size_t kHeldBytes = 256 << 10;

std::size_t WholeRecords(const std::string& file_name, std::size_t record_size) {
  struct stat info;
  if (stat(file_name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  return static_cast<std::size_t>(info.st_size) / record_size;
}

// The parts of a file of `records` records: one when it is small or
// when the machine has no processors to spare; the last part runs to the
// end of the file, whatever it holds by then.
std::vector<filing::RecordRange> PartsOf(std::size_t records, std::size_t processors) {
  std::size_t parts = std::clamp<std::size_t>(std::min(processors / 2, records / kLeastPart), 1, kMostParts);
  std::vector<filing::RecordRange> ranges;
  for (std::size_t part = 0; part < parts; ++part) {
    std::size_t first = records * part / parts;
    std::size_t count = part + 1 == parts ? static_cast<std::size_t>(-1) : records * (part + 1) / parts - first;
    ranges.push_back({first, count});
  }
  return ranges;
}

// One part checked on a helper thread, its messages held until the parts
// before it are out.
class Helper {
 public:
  Helper(const std::string& name, const filing::TaxYear& tax_year, const filing::Profile& profile,
         const PassScope& scope, std::ostream& messages)
      : held_(messages, kHeldBytes),
        pass_(name, tax_year, profile, scope, held_),
        employees_(scope.filed == FiledRecords::kEmployees) {}
  ~Helper() { Join(); }
  Helper(const Helper&) = delete;
  Helper& operator=(const Helper&) = delete;

  CheckPass& Pass() { return pass_; }

  void Start() {
    thread_ = std::thread([this] {
      try {
        if (employees_) {
          while (pass_.NextEmployee() != nullptr) {
          }
        } else {
          while (pass_.NextContractor() != nullptr) {
          }
        }
      } catch (...) {
        failure_ = std::current_exception();
      }
    });
  }

  // Writes what the part said so far, and the rest as it comes, and waits
  // for its end; its failure is thrown here.
  void Finish() {
    Join();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }

 private:
  void Join() {
    if (!thread_.joinable()) return;
    held_.Release();
    thread_.join();
  }

  HeldMessages held_;
  CheckPass pass_;
  bool employees_;
  std::thread thread_;
  std::exception_ptr failure_;
};

}  // namespace

CheckOutcome CheckBothFiles(const std::string& name, const filing::TaxYear& taxYear, const filing::Profile& profile,
                            std::vector<filing::Finding> (*profileFindings)(const std::string&, bool, bool),
                            const filing::RecordRules* moreRules, std::ostream& messages) {
  filing::FileSetNames names = filing::NamesOf(name);
  std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
  std::vector<filing::RecordRange> employee_parts =
      PartsOf(WholeRecords(names.employeeFileName, data::kEmployeeRecordSize), processors);
  std::vector<filing::RecordRange> contractor_parts =
      PartsOf(WholeRecords(names.contractorFileName, data::kContractorRecordSize), processors);

  // The first part of the employees is checked here and says the employer
  // file and the profile; every other part on a helper.
  auto scope = [moreRules](FiledRecords filed, filing::RecordRange part) {
    PassScope scope(filed);
    scope.more_rules = moreRules;
    scope.unreadable = Unreadable::kEndsRun;
    scope.employer = false;
    scope.part = part;
    return scope;
  };
  PassScope first = scope(FiledRecords::kEmployees, employee_parts[0]);
  first.employer = true;
  first.contractors_elsewhere = true;
  CheckPass employees(name, taxYear, profile, first, messages);
  std::vector<std::unique_ptr<Helper>> helpers;
  for (std::size_t part = 1; part < employee_parts.size(); ++part) {
    helpers.push_back(
        std::make_unique<Helper>(name, taxYear, profile, scope(FiledRecords::kEmployees, employee_parts[part]), messages));
  }
  for (const filing::RecordRange& range : contractor_parts) {
    helpers.push_back(
        std::make_unique<Helper>(name, taxYear, profile, scope(FiledRecords::kContractors, range), messages));
  }
  // The parts' SSNs and TINs go to the first part of their file, whose end
  // step looks for the repeated ones.
  std::size_t employee_helpers = employee_parts.size() - 1;
  CheckPass& contractors = helpers[employee_helpers]->Pass();
  for (std::size_t index = 0; index < helpers.size(); ++index) {
    helpers[index]->Pass().Check().NumbersTo(index < employee_helpers ? employees.Check() : contractors.Check());
  }
  employees.Begin(profileFindings(name, employees.HasEmployees(), employees.HasContractors()));
  for (std::unique_ptr<Helper>& helper : helpers) helper->Pass().Begin();
  for (std::unique_ptr<Helper>& helper : helpers) helper->Start();
  while (employees.NextEmployee() != nullptr) {
  }
  for (std::unique_ptr<Helper>& helper : helpers) helper->Finish();

  employees.Finish();
  contractors.Finish();
  CheckOutcome outcome;
  outcome.errors = employees.Errors();
  outcome.warnings = employees.Warnings();
  filing::FilingCheck& whole = employees.Check();
  for (std::unique_ptr<Helper>& helper : helpers) {
    outcome.errors += helper->Pass().Errors();
    outcome.warnings += helper->Pass().Warnings();
    whole.AddTotalsOf(helper->Pass().Check());
  }
  outcome.totals = whole.Totals();
  return outcome;
}

}  // namespace commands
