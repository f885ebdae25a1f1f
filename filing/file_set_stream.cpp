#include "filing/file_set_stream.h"

#include <algorithm>

namespace filing {

FileSetStream::FileSetStream(const std::string& name, RecordRange employees, RecordRange contractors)
    : names_(NamesOf(name)),
      employees_(names_.employeeFileName, employees),
      contractors_(names_.contractorFileName, contractors) {
  RecordStream<data::EmployerRecord> employerFile(names_.employerFileName);
  if (const data::EmployerRecord* employer = employerFile.Next()) employer_ = *employer;
  employerDamage_ = employerFile.Damage();
  bool opened = std::none_of(employerDamage_.begin(), employerDamage_.end(), [](const FileDamage& damage) {
    return damage.kind == FileDamage::Kind::Missing || damage.kind == FileDamage::Kind::Unreadable;
  });
  if (!employer_ && opened) {
    FileDamage noRecord;
    noRecord.kind = FileDamage::Kind::NoRecord;
    noRecord.fileName = names_.employerFileName;
    employerDamage_.push_back(noRecord);
  }
}

std::vector<FileDamage> FileSetStream::Damage() const {
  std::vector<FileDamage> damage = employerDamage_;
  damage.insert(damage.end(), employees_.Damage().begin(), employees_.Damage().end());
  damage.insert(damage.end(), contractors_.Damage().begin(), contractors_.Damage().end());
  return damage;
}

namespace {

template <typename Record, typename Takes>
void EachRecord(const std::string& fileName, Takes takes, const std::function<void(const Record&, int)>& each) {
  RecordStream<Record> records(fileName);
  while (const Record* record = records.Next()) {
    if (takes(*record)) each(*record, records.Number());
  }
}

}  // namespace

void FilesAgain::Employees(const std::function<void(const data::EmployeeRecord&, int)>& each) {
  EachRecord(names_.employeeFileName,
             [this](const data::EmployeeRecord& employee) { return choice_ == nullptr || choice_->Employee(employee); },
             each);
}

void FilesAgain::Contractors(const std::function<void(const data::ContractorRecord&, int)>& each) {
  EachRecord(names_.contractorFileName,
             [this](const data::ContractorRecord& contractor) {
               return choice_ == nullptr || choice_->Contractor(contractor);
             },
             each);
}

}  // namespace filing
