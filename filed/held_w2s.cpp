#include "filed/held_w2s.h"

#include "filing/profile.h"

namespace filed {

EntryRecords RecordsOf(const std::string& set_name, const Entry& entry) {
  EntryRecords records;
  records.set = filing::ReadFileSet(entry.CopiedSet(set_name));
  for (const filing::FileDamage& damage : records.set.damage) {
    if (damage.kind == filing::FileDamage::Kind::Missing && damage.fileName != records.set.employerFileName) continue;
    throw EntryFailure(filing::DamageText(damage));
  }
  auto context = std::make_shared<FilingContext>();
  context->employer = *records.set.employer;
  try {
    context->profile = filing::ReadProfile(entry.CopiedSet(set_name) + ".toml", {});
  } catch (const filing::ProfileError& error) {
    throw EntryFailure(error.what());
  }
  context->employee_file = records.set.employeeFileName;
  records.context = std::move(context);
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
  EntryRecords filed = RecordsOf(set_name, entries[first]);
  result.efw2_context = filed.context;
  result.held.reserve(filed.set.employees.size());
  for (std::size_t index = 0; index < filed.set.employees.size(); ++index) {
    result.held.push_back({filed.set.employees[index], filed.context, static_cast<int>(index + 1)});
  }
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
