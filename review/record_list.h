#pragma once
// The records the review screen lists: the whole employee or contractor
// file as it stands on the disk, and the row of the list each record gets.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/program.h"

namespace review {

enum class ListKind { Employees, Contractors };

struct RecordList {
  ListKind kind = ListKind::Employees;
  std::string fileName;
  std::size_t recordSize = 0;
  bool fileExists = false;
  std::vector<std::uint8_t> bytes;  // the whole file

  std::int64_t Count() const { return static_cast<std::int64_t>(bytes.size() / recordSize); }
  // Bytes after the last whole record: what a cut-short write left.
  std::size_t PartialBytes() const { return bytes.size() % recordSize; }
  std::span<const std::uint8_t> Record(std::int64_t index) const {
    return {bytes.data() + static_cast<std::size_t>(index) * recordSize, recordSize};
  }
};

files::RecordFile& FileOf(data::Program& program, ListKind kind);

// Reads the list's file whole; a missing file is an empty list.
RecordList LoadList(data::Program& program, ListKind kind);

// The list's title row and the headings above its rows.
std::string ListTitle(const RecordList& list);
std::string ListHeadings(ListKind kind);
// The row of record `index`: its number, identification number, name and
// wages or total paid.
std::string ListRow(const RecordList& list, std::int64_t index);
// How the delete question names the record: "DOE, JANE" or the
// contractor's name.
std::string RecordName(const RecordList& list, std::int64_t index);

}  // namespace review
