#include "efile/efw2_explain.h"

#include "efile/fixed_record.h"
#include "efile/state_w2.h"
#include "filing/money.h"

namespace efile {

namespace {

std::string ShownValue(const LayoutField& field, std::string_view record) {
  if (field.kind == FieldKind::kMoney) return filing::CentsText(MoneyOf(field, record));
  std::string_view value = FieldBytes(field, record);
  std::size_t end = value.find_last_not_of(' ');
  return std::string(value.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

void AppendPadded(std::string& out, std::string_view text, std::size_t width) {
  out += text;
  out.append(text.size() < width ? width - text.size() : 1, ' ');
}

}  // namespace

std::string ExplainEfw2(const Efw2Contents& contents) {
  std::string of = contents.state == nullptr ? ""
                   : " of " + std::string(contents.state->name) + " (" + std::string(contents.state->postal) + ")";
  std::string out = "EFW2 file" + of + ", tax year " + std::to_string(contents.layout->tax_year) + ", " +
                    std::to_string(contents.records.size()) + " records\n";
  std::size_t number = 0;
  for (const Efw2Record& record : contents.records) {
    out += "\nrecord " + std::to_string(++number) + "  " + std::string(record.layout->id) + "\n";
    for (const LayoutField& field : record.layout->fields) {
      if (field.kind == FieldKind::kBlank) continue;
      std::string positions = std::to_string(field.start);
      if (field.length > 1) positions += "-" + std::to_string(field.start + field.length - 1);
      out += "  ";
      AppendPadded(out, positions, 9);
      AppendPadded(out, field.title, 58);
      out += ShownValue(field, record.bytes);
      out += '\n';
    }
  }
  return out;
}

}  // namespace efile
