#include "transfer/csv_rows.h"

#include <csv.h>

#include <algorithm>

namespace transfer {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Collector {
  CsvRows result;
  CsvRow row{0, {}};
  int line = 1;  // the line being fed to the parser
};

void OnField(void* chars, std::size_t length, void* data) {
  auto& collector = *static_cast<Collector*>(data);
  std::string field(static_cast<const char*>(chars), length);
  // A field ends on the line being fed; the row started as many lines
  // before as its first field holds line feeds.
  if (collector.row.fields.empty()) {
    collector.row.line = collector.line - static_cast<int>(std::count(field.begin(), field.end(), '\n'));
  }
  collector.row.fields.push_back(std::move(field));
}

void OnRowEnd(int, void* data) {
  auto& collector = *static_cast<Collector*>(data);
  collector.result.rows.push_back(std::move(collector.row));
  collector.row = CsvRow{0, {}};
}

// Nothing counts as a blank to strip: a field is what stands between the
// commas.
int NoBlank(unsigned char) { return 0; }

std::string ParseError(int line, int code) {
  return "line " + std::to_string(line) + ": " +
         (code == CSV_EPARSE ? std::string("a quote out of place or a quoted field without its closing quote")
                             : std::string(csv_strerror(code)));
}

}  // namespace

CsvRows ReadCsvRows(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) return {{}, "cannot start the CSV reader"};
  csv_set_space_func(&parser, NoBlank);
  Collector collector;
  bool failed = false;
  for (std::size_t at = 0; at < text.size() && !failed; ++collector.line) {
    std::size_t end = text.find('\n', at);
    end = end == std::string_view::npos ? text.size() : end + 1;
    std::size_t length = end - at;
    failed = csv_parse(&parser, text.data() + at, length, OnField, OnRowEnd, &collector) != length;
    at = end;
    if (failed) --collector.line;
  }
  if (!failed) {
    collector.line = std::max(1, collector.line - 1);
    failed = csv_fini(&parser, OnField, OnRowEnd, &collector) != 0;
  }
  if (failed) collector.result.error = ParseError(collector.line, csv_error(&parser));
  csv_free(&parser);
  return std::move(collector.result);
}

}  // namespace transfer
