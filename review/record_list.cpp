#include "review/record_list.h"

#include <array>
#include <cstring>

#include "filing/money.h"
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

constexpr std::size_t kAmountWidth = 14;

bool Damaged(filing::Cents cents) { return cents >= filing::kCentsLimit || cents <= -filing::kCentsLimit; }

std::string AmountCell(filing::Cents cents) {
  std::string text = Damaged(cents) ? std::string("damaged") : filing::CentsText(cents);
  return std::string(text.size() < kAmountWidth ? kAmountWidth - text.size() : 0, ' ') + text;
}

// The payments of a 1099, without the taxes withheld from them, summed in
// cents so that the sum is exact; a damaged amount (past any a return can
// carry) is flagged instead of summed.
std::string TotalPaidCell(const data::ContractorRecord& r) {
  filing::Cents cents = 0;
  for (const data::Real6* amount : {&r.Rents, &r.Royalties, &r.PrizesAwards, &r.FishingBoatProceeds,
                                    &r.MedicalHealthPayments, &r.NonemployeeCompensation, &r.SubstitutePayments,
                                    &r.CropInsuranceProceeds}) {
    filing::Cents paid = filing::ToCents(*amount);
    if (Damaged(paid)) return AmountCell(paid);
    cents = filing::AddCents(cents, paid);
  }
  return AmountCell(cents);
}

std::string EmployeeRow(const data::EmployeeRecord& r, std::int64_t number) {
  std::string ssn = Cell(r.SsnArea.Str(), 3) + "-" + Cell(r.SsnGroup.Str(), 2) + "-" + Cell(r.SsnSerial.Str(), 4);
  return Number(number) + "  " + ssn + "  " + Cell(r.LastName.Str(), 15) + " " + Cell(r.FirstName.Str(), 12) + " " +
         AmountCell(filing::ToCents(r.Wages));
}

std::string ContractorRow(const data::ContractorRecord& r, std::int64_t number) {
  return Number(number) + "  " + Cell(r.ContractorId.Str(), 12) + "  " + Cell(r.ContractorName.Str(), 30) + " " +
         TotalPaidCell(r);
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
