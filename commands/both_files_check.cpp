#include "commands/both_files_check.h"

#include <exception>
#include <memory>
#include <ostream>
#include <thread>
#include <utility>

#include "commands/check_first.h"
#include "commands/held_messages.h"

namespace commands {

namespace {

// The helper's run: started beside the main thread's, always released and
// joined, its failure handed on to the main thread.
class Beside {
 public:
  Beside(HeldMessages& held, CheckPass& contractors) : held_(held) {
    thread_ = std::thread([this, &contractors] {
      try {
        while (contractors.NextContractor() != nullptr) {
        }
      } catch (...) {
        failure_ = std::current_exception();
      }
    });
  }
  // After a failure of the main thread: the helper is let go on and waited for.
  ~Beside() {
    if (!thread_.joinable()) return;
    held_.Release();
    thread_.join();
  }
  Beside(const Beside&) = delete;
  Beside& operator=(const Beside&) = delete;

  // Writes what the helper said so far and waits for it to end; its
  // failure is thrown here.
  void Join() {
    if (!thread_.joinable()) return;
    held_.Release();
    thread_.join();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }

 private:
  HeldMessages& held_;
  std::thread thread_;
  std::exception_ptr failure_;
};

}  // namespace

CheckOutcome CheckBothFiles(const std::string& name, const filing::TaxYear& taxYear, const filing::Profile& profile,
                            std::vector<filing::Finding> (*profileFindings)(const std::string&, bool, bool),
                            std::ostream& messages) {
  HeldMessages held(messages);
  CheckPass employees(name, taxYear, profile, FiledRecords::kEmployees, Unreadable::kEndsRun, messages);
  // On the heap, away from the lines the main thread writes.
  auto contractorPass = std::make_unique<CheckPass>(name, taxYear, profile, FiledRecords::kContractors,
                                                    Unreadable::kEndsRun, held, EmployerFile::kSaidElsewhere);
  CheckPass& contractors = *contractorPass;
  employees.Begin(profileFindings(name, employees.HasEmployees(), contractors.HasContractors()));
  contractors.Begin();
  {
    Beside beside(held, contractors);
    while (employees.NextEmployee() != nullptr) {
    }
    beside.Join();
  }
  employees.Finish();
  contractors.Finish();
  CheckOutcome outcome;
  outcome.errors = employees.Errors() + contractors.Errors();
  outcome.warnings = employees.Warnings() + contractors.Warnings();
  outcome.totals.w3 = employees.Totals().w3;
  outcome.totals.nec = contractors.Totals().nec;
  outcome.totals.misc = contractors.Totals().misc;
  return outcome;
}

}  // namespace commands
