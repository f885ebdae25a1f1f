#include "filed/held_w2s.h"

#include <filesystem>

#include "filing/profile.h"
#include "filing/record_stream.h"

namespace filed {

namespace {

// Ends the reading of an entry at any damage of its copies but a missing
// employee or contractor file (which holds no records).
void RefuseDamage(const std::vector<filing::FileDamage>& damage, const std::string& employer_file) {
  for (const filing::FileDamage& each : damage) {
    if (each.kind == filing::FileDamage::Kind::Missing && each.fileName != employer_file) continue;
    throw EntryFailure(filing::DamageText(each));
  }
}

std::shared_ptr<FilingContext> ContextOf(const std::string& copied, const data::EmployerRecord& employer) {
  auto context = std::make_shared<FilingContext>();
  context->employer = employer;
  try {
    context->profile = filing::ReadProfile(copied + ".toml", {});
  } catch (const filing::ProfileError& error) {
    throw EntryFailure(error.what());
  }
  context->employee_file = copied + ".MPE";
  return context;
}

// The employees of the efw2 entry, read a block at a time straight into
// what is held.
std::shared_ptr<const FilingContext> ReadFiled(const std::string& set_name, const Entry& entry,
                                               std::vector<HeldW2>& held) {
  std::string copied = entry.CopiedSet(set_name);
  filing::RecordStream<data::EmployerRecord> employers(copied + ".MPR");
  const data::EmployerRecord* employer = employers.Next();
  RefuseDamage(employers.Damage(), copied + ".MPR");
  if (employer == nullptr) throw EntryFailure(copied + ".MPR: no employer record in the file");
  std::shared_ptr<const FilingContext> context = ContextOf(copied, *employer);
  filing::RecordStream<data::EmployeeRecord> employees(copied + ".MPE");
  std::error_code unknown;
  std::uintmax_t bytes = std::filesystem::file_size(copied + ".MPE", unknown);
  if (!unknown) held.reserve(held.size() + bytes / sizeof(data::EmployeeRecord));
  while (const data::EmployeeRecord* employee = employees.Next()) {
    held.push_back({*employee, context, employees.Number()});
  }
  RefuseDamage(employees.Damage(), copied + ".MPR");
  return context;
}

}  // namespace

EntryRecords RecordsOf(const std::string& set_name, const Entry& entry) {
  EntryRecords records;
  records.set = filing::ReadFileSet(entry.CopiedSet(set_name));
  RefuseDamage(records.set.damage, records.set.employerFileName);
  records.context = ContextOf(entry.CopiedSet(set_name), *records.set.employer);
  return records;
}

HeldW2s HeldFromEntries(const std::string& set_name, const std::vector<Entry>& entries) {
  HeldW2s result;
  std::size_t first = entries.size();
  for (std::size_t index = entries.size(); index-- > 0;) {
    if (entries[index].note.kind == EntryKind::kEfw2) {
      first = index;
      break;
    }
  }
  if (first == entries.size()) return result;
  result.efw2 = &entries[first];
  result.efw2_context = ReadFiled(set_name, entries[first], result.held);
  for (std::size_t index = first + 1; index < entries.size(); ++index) {
    const Entry& entry = entries[index];
    if (entry.note.kind != EntryKind::kUnfiled && entry.note.kind != EntryKind::kW2c) continue;
    EntryRecords later = RecordsOf(set_name, entry);
    W2cPlan plan = PlanW2c(result.held, later.set.employees, *later.context);
    if (entry.note.kind == EntryKind::kUnfiled) {
      AddNeverFiled(result.held, plan, later.set.employees, later.context);
    } else {
      ApplyW2c(result.held, plan, later.set.employees, later.context);
    }
  }
  return result;
}

}  // namespace filed
