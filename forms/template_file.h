#pragma once
// Template files: 13-byte field descriptions saying where each entry field
// lies, how wide it is, and what kind of value it takes. One page of a
// template is loaded into a ring of field nodes in dynamic memory, whose
// first node lies exactly at the mark taken before loading.

#include <cstdint>
#include <string>

#include "platform/arena.h"
#include "platform/machine.h"

namespace forms {

inline constexpr const char* kTemplateFileNotFound = "TEMPLATE FILE NOT FOUND";
inline constexpr std::size_t kFieldSpecSize = 13;

struct FieldSpec {
  std::int16_t Page = 0;
  std::int16_t FieldNumber = 0;
  std::int16_t Column = 0;  // only the low 8 bits are used
  std::int16_t Row = 0;     // only the low 8 bits are used
  std::int16_t Width = 0;
  char Alignment = 'L';  // "L" left, anything else right
  char Kind = 'S';       // S, R, B, W, I, L
  char Format = 'A';     // R: decimals digit; S: class A, U, L, N
};

// The 13-byte little-endian image of a field description, and back.
void EncodeFieldSpec(const FieldSpec& field, std::uint8_t* bytes);
FieldSpec DecodeFieldSpec(const std::uint8_t* bytes);

struct FieldNode {
  FieldSpec Field;
  FieldNode* Prev = nullptr;
  FieldNode* Next = nullptr;
};

using TemplateMark = platform::Arena::Mark;

// Loads the fields of `page` of `fileName`, in file order, into a ring
// whose first node lies at `mark`; `count` is 0 for a page without
// fields. A file that cannot be opened, or is unusable (asset_file.h),
// rings the bell, writes kTemplateFileNotFound and a line end at the
// cursor and ends the run (exit code 1); a partial record is run-time
// error 100.
void LoadTemplate(platform::Machine& machine, const std::string& fileName, std::int16_t page, TemplateMark& mark,
                  std::int16_t& count);
// The same for a page the operator fills in: a page without fields makes
// the template unusable, and the run ends as for one that cannot be opened.
void LoadFieldPage(platform::Machine& machine, const std::string& fileName, std::int16_t page, TemplateMark& mark,
                   std::int16_t& count);

// The ring's head node at a mark.
FieldNode* RingHead(platform::Machine& machine, TemplateMark mark);

}  // namespace forms
