#include "efile/efw2_explain.h"

#include "efile/fixed_record.h"
#include "efile/state_w2.h"
#include "filing/money.h"

namespace efile {

namespace {

std::string ShownValue(const LayoutField& field, std::string_view record) {
  std::string_view value = FieldBytes(field, record);
  std::size_t end = value.find_last_not_of(' ');
  if (IsMoney(field.kind) && end != std::string_view::npos) return filing::CentsText(MoneyOf(field, record));
  return std::string(value.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

void AppendPadded(std::string& out, std::string_view text, std::size_t width) {
  out += text;
  out.append(text.size() < width ? width - text.size() : 1, ' ');
}

void AppendRecords(std::string& out, const std::vector<Efw2Record>& records) {
  std::size_t number = 0;
  for (const Efw2Record& record : records) {
    out += "\nrecord " + std::to_string(++number) + "  " + std::string(record.layout->id) + "\n";
    for (const LayoutField& field : record.layout->fields) {
      if (field.kind == FieldKind::kBlank) continue;
      // A pair not corrected says nothing: left out.
      if (field.kind == FieldKind::kCorrectionMoney &&
          FieldBytes(field, record.bytes).find_first_not_of(' ') == std::string_view::npos) {
        continue;
      }
      std::string positions = std::to_string(field.start);
      if (field.length > 1) positions += "-" + std::to_string(field.start + field.length - 1);
      out += "  ";
      AppendPadded(out, positions, 9);
      AppendPadded(out, field.title, 58);
      out += ShownValue(field, record.bytes);
      out += '\n';
    }
  }
}

}  // namespace

std::string ExplainEfw2(const Efw2Contents& contents) {
  std::string of = contents.state == nullptr ? ""
                   : " of " + std::string(contents.state->name) + " (" + std::string(contents.state->postal) + ")";
  std::string out = "EFW2 file" + of + ", tax year " + std::to_string(contents.layout->tax_year) + ", " +
                    std::to_string(contents.records.size()) + " records\n";
  AppendRecords(out, contents.records);
  return out;
}

std::string ExplainEfw2c(const Efw2cContents& contents) {
  std::string out = "EFW2C file, tax year " + std::to_string(contents.tax_year) + ", " +
                    std::to_string(contents.records.size()) + " records\n";
  AppendRecords(out, contents.records);
  return out;
}

}  // namespace efile
