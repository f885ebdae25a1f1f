#include "forms/template_file.h"

#include "files/asset_file.h"
#include "files/record_file.h"
#include "platform/run_end.h"

namespace forms {

namespace {

constexpr char kBell = 7;

void PutWord(std::int16_t value, std::uint8_t* bytes) {
  auto word = static_cast<std::uint16_t>(value);
  bytes[0] = static_cast<std::uint8_t>(word & 0xFF);
  bytes[1] = static_cast<std::uint8_t>(word >> 8);
}

std::int16_t GetWord(const std::uint8_t* bytes) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

[[noreturn]] void ReportTemplateNotFound(platform::Console& console, std::string reason) {
  console.Write(kBell);
  console.WriteLine(kTemplateFileNotFound);
  throw platform::RunEnd(platform::kExitSelfTestedAbort, kTemplateFileNotFound, false, std::move(reason));
}

// Appends `node` to the ring that runs from `first` to `last`.
void LinkAtEnd(FieldNode* node, FieldNode*& first, FieldNode*& last) {
  if (first == nullptr) first = node;
  node->Prev = last;
  node->Next = first;
  first->Prev = node;
  if (last != nullptr) last->Next = node;
  last = node;
}

}  // namespace

void EncodeFieldSpec(const FieldSpec& field, std::uint8_t* bytes) {
  PutWord(field.Page, bytes + 0);
  PutWord(field.FieldNumber, bytes + 2);
  PutWord(field.Column, bytes + 4);
  PutWord(field.Row, bytes + 6);
  PutWord(field.Width, bytes + 8);
  bytes[10] = static_cast<std::uint8_t>(field.Alignment);
  bytes[11] = static_cast<std::uint8_t>(field.Kind);
  bytes[12] = static_cast<std::uint8_t>(field.Format);
}

FieldSpec DecodeFieldSpec(const std::uint8_t* bytes) {
  FieldSpec field;
  field.Page = GetWord(bytes + 0);
  field.FieldNumber = GetWord(bytes + 2);
  field.Column = GetWord(bytes + 4);
  field.Row = GetWord(bytes + 6);
  field.Width = GetWord(bytes + 8);
  field.Alignment = static_cast<char>(bytes[10]);
  field.Kind = static_cast<char>(bytes[11]);
  field.Format = static_cast<char>(bytes[12]);
  return field;
}

void LoadTemplate(platform::Machine& machine, const std::string& fileName, std::int16_t page, TemplateMark& mark,
                  std::int16_t& count) {
  count = 0;
  FieldNode* first = nullptr;
  FieldNode* last = nullptr;
  mark = machine.arena.Top();

  files::RecordFile file(kFieldSpecSize);
  file.Bind(fileName);
  std::string reason;
  int fd = files::OpenAsset(fileName, reason);
  if (fd < 0) ReportTemplateNotFound(machine.console, reason);
  file.Adopt(fd);

  std::uint8_t record[kFieldSpecSize];
  while (!file.AtEnd()) {
    file.Read(record);  // a partial last record ends the run with 100
    FieldSpec field = DecodeFieldSpec(record);
    if (field.Page != page) continue;
    FieldNode* node = machine.arena.New<FieldNode>();
    node->Field = field;
    LinkAtEnd(node, first, last);
    ++count;
  }
  file.Close();
}

void LoadFieldPage(platform::Machine& machine, const std::string& fileName, std::int16_t page, TemplateMark& mark,
                   std::int16_t& count) {
  LoadTemplate(machine, fileName, page, mark, count);
  if (count == 0) {
    machine.arena.Release(mark);
    ReportTemplateNotFound(machine.console, fileName + ": no fields on page " + std::to_string(page));
  }
}

FieldNode* RingHead(platform::Machine& machine, TemplateMark mark) {
  return static_cast<FieldNode*>(machine.arena.At(mark));
}

}  // namespace forms
