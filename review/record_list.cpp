#include "review/record_list.h"

#include <array>
#include <cstring>

#include "data/amount_text.h"
#include "files/file_exists.h"
#include "review/record_rewrite.h"

namespace review {

namespace {

template <typename Record>
Record Decoded(std::span<const std::uint8_t> bytes) {
  std::array<std::uint8_t, sizeof(Record)> image;
  std::memcpy(image.data(), bytes.data(), image.size());
  return data::Decode<Record>(image);
}

// A text cut or filled with blanks to exactly `width` cells.
std::string Cell(const std::string& text, std::size_t width) {
  std::string cell = text.substr(0, width);
  cell.resize(width, ' ');
  return cell;
}

std::string Number(std::int64_t number) {
  std::string text = std::to_string(number);
  return std::string(text.size() < 5 ? 5 - text.size() : 0, ' ') + text;
}

// The payments of a 1099, without the taxes withheld from them, in cents
// so that the sum is exact.
data::Real6 TotalPaid(const data::ContractorRecord& r) {
  long long cents = 0;
  for (const data::Real6* amount : {&r.Rents, &r.Royalties, &r.PrizesAwards, &r.FishingBoatProceeds,
                                    &r.MedicalHealthPayments, &r.NonemployeeCompensation, &r.SubstitutePayments,
                                    &r.CropInsuranceProceeds}) {
    double value = amount->ToDouble() * 100.0;
    cents += static_cast<long long>(value < 0 ? value - 0.5 : value + 0.5);
  }
  return data::Real6::FromDouble(static_cast<double>(cents) / 100.0);
}

std::string EmployeeRow(const data::EmployeeRecord& r, std::int64_t number) {
  std::string ssn = Cell(r.SsnArea.Str(), 3) + "-" + Cell(r.SsnGroup.Str(), 2) + "-" + Cell(r.SsnSerial.Str(), 4);
  return Number(number) + "  " + ssn + "  " + Cell(r.LastName.Str(), 15) + " " + Cell(r.FirstName.Str(), 12) + " " +
         data::AmountText(r.Wages, 2, 14);
}

std::string ContractorRow(const data::ContractorRecord& r, std::int64_t number) {
  return Number(number) + "  " + Cell(r.ContractorId.Str(), 12) + "  " + Cell(r.ContractorName.Str(), 30) + " " +
         data::AmountText(TotalPaid(r), 2, 14);
}

}  // namespace

files::RecordFile& FileOf(data::Program& program, ListKind kind) {
  return kind == ListKind::Employees ? program.EmployeeFile : program.ContractorFile;
}

RecordList LoadList(data::Program& program, ListKind kind) {
  files::RecordFile& file = FileOf(program, kind);
  RecordList list;
  list.kind = kind;
  list.fileName = file.Name();
  list.recordSize = file.RecordSize();
  list.fileExists = files::FileExists(file.Name());
  if (list.fileExists) list.bytes = ReadAllBytes(file);
  return list;
}

std::string ListTitle(const RecordList& list) {
  std::string what = list.kind == ListKind::Employees ? "Employees" : "Contractors";
  std::string count = std::to_string(list.Count()) + (list.Count() == 1 ? " record" : " records");
  return " " + what + " in " + list.fileName + " - " + count;
}

std::string ListHeadings(ListKind kind) {
  if (kind == ListKind::Employees) {
    return "  No.  SSN          Last name       First name            Wages";
  }
  return "  No.  TIN           Name                                Total paid";
}

std::string ListRow(const RecordList& list, std::int64_t index) {
  std::span<const std::uint8_t> bytes = list.Record(index);
  if (list.kind == ListKind::Employees) return EmployeeRow(Decoded<data::EmployeeRecord>(bytes), index + 1);
  return ContractorRow(Decoded<data::ContractorRecord>(bytes), index + 1);
}

std::string RecordName(const RecordList& list, std::int64_t index) {
  std::span<const std::uint8_t> bytes = list.Record(index);
  if (list.kind == ListKind::Contractors) return Decoded<data::ContractorRecord>(bytes).ContractorName.Str();
  data::EmployeeRecord r = Decoded<data::EmployeeRecord>(bytes);
  return r.LastName.Str() + ", " + r.FirstName.Str();
}

}  // namespace review
