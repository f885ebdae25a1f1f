#pragma once
// Records built as the entry screens build them (texts stored, amounts
// parsed from typed text) and the byte images of whole data files.

#include <cstdint>
#include <string>
#include <vector>

#include "data/records.h"
#include "forms/number_text.h"

namespace transfer_test {

inline data::Real6 Typed(const char* text) { return forms::ParseNumber(text).value(); }

template <typename Record>
std::vector<std::uint8_t> FileOf(const std::vector<Record>& records) {
  std::vector<std::uint8_t> bytes;
  for (const Record& record : records) {
    auto image = data::Encode(record);
    bytes.insert(bytes.end(), image.begin(), image.end());
  }
  return bytes;
}

template <typename Record>
std::vector<Record> RecordsOf(const std::vector<std::uint8_t>& bytes) {
  std::vector<Record> records;
  for (std::size_t at = 0; at + sizeof(Record) <= bytes.size(); at += sizeof(Record)) {
    std::array<std::uint8_t, sizeof(Record)> image;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), sizeof(Record), image.begin());
    records.push_back(data::Decode<Record>(image));
  }
  return records;
}

inline data::EmployeeRecord Employee(const char* area, const char* first, const char* last, const char* wages) {
  data::EmployeeRecord record{};
  record.SsnArea.Assign(area);
  record.SsnGroup.Assign("45");
  record.SsnSerial.Assign("6789");
  record.FirstName.Assign(first);
  record.LastName.Assign(last);
  record.Wages = Typed(wages);
  return record;
}

}  // namespace transfer_test
