#include "filing/file_set.h"

#include <cstring>

#include "files/read_only_file.h"

namespace filing {

namespace {

FileDamage DamageOf(FileDamage::Kind kind, const std::string& fileName) {
  FileDamage damage;
  damage.kind = kind;
  damage.fileName = fileName;
  return damage;
}

template <typename Record>
std::vector<Record> ReadRecords(const std::string& fileName, std::vector<FileDamage>& damage) {
  std::vector<Record> records;
  files::FileContents contents = files::ReadWholeFileReadOnly(fileName);
  if (!contents.found) {
    damage.push_back(DamageOf(FileDamage::Kind::Missing, fileName));
    return records;
  }
  if (contents.error != 0) {
    damage.push_back(DamageOf(FileDamage::Kind::Unreadable, fileName));
    damage.back().reason = std::strerror(contents.error);
    return records;
  }
  constexpr std::size_t kSize = sizeof(Record);
  std::size_t whole = contents.bytes.size() / kSize;
  records.reserve(whole);
  std::array<std::uint8_t, kSize> image;
  for (std::size_t i = 0; i < whole; ++i) {
    std::memcpy(image.data(), contents.bytes.data() + i * kSize, kSize);
    records.push_back(data::Decode<Record>(image));
  }
  std::size_t rest = contents.bytes.size() % kSize;
  if (rest != 0) {
    FileDamage partial = DamageOf(FileDamage::Kind::PartialRecord, fileName);
    partial.bytes = rest;
    partial.recordSize = kSize;
    partial.wholeRecords = whole;
    damage.push_back(partial);
  }
  return records;
}

}  // namespace

FileSet ReadFileSet(const std::string& name) {
  FileSet set = FileSetOf(name, std::nullopt, {}, {});
  std::vector<data::EmployerRecord> employers = ReadRecords<data::EmployerRecord>(set.employerFileName, set.damage);
  bool employerFileOpened = set.damage.empty() || set.damage.front().kind == FileDamage::Kind::PartialRecord;
  if (!employers.empty()) {
    set.employer = employers.front();
  } else if (employerFileOpened) {
    set.damage.push_back(DamageOf(FileDamage::Kind::NoRecord, set.employerFileName));
  }
  set.employees = ReadRecords<data::EmployeeRecord>(set.employeeFileName, set.damage);
  set.contractors = ReadRecords<data::ContractorRecord>(set.contractorFileName, set.damage);
  return set;
}

FileSetNames NamesOf(const std::string& name) { return {name, name + ".MPR", name + ".MPE", name + ".CTR"}; }

FileSet FileSetOf(const std::string& name, std::optional<data::EmployerRecord> employer,
                  std::vector<data::EmployeeRecord> employees, std::vector<data::ContractorRecord> contractors) {
  FileSet set;
  FileSetNames names = NamesOf(name);
  set.name = name;
  set.employerFileName = names.employerFileName;
  set.employeeFileName = names.employeeFileName;
  set.contractorFileName = names.contractorFileName;
  set.employer = std::move(employer);
  set.employees = std::move(employees);
  set.contractors = std::move(contractors);
  return set;
}

std::string DamageText(const FileDamage& damage) {
  switch (damage.kind) {
    case FileDamage::Kind::Missing:
      return damage.fileName + ": no such file";
    case FileDamage::Kind::Unreadable:
      return damage.fileName + ": cannot be read: " + damage.reason;
    case FileDamage::Kind::NoRecord:
      return damage.fileName + ": no employer record in the file";
    case FileDamage::Kind::PartialRecord:
      return damage.fileName + " record " + std::to_string(damage.wholeRecords + 1) +
             ": a partial record at the end of the file (" + std::to_string(damage.bytes) + " of " +
             std::to_string(damage.recordSize) + " bytes), not read";
  }
  return damage.fileName;
}

}  // namespace filing
