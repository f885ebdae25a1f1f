#include "transfer/csv_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/transfer/libcsv_rows.h"
#include "transfer/csv_stops.h"

namespace {

// The rows as one line of text: "LINE:field|field" for each row, then the
// error, with the line ends shown.
std::string Shown(const transfer::CsvRows& read) {
  std::string shown;
  for (const transfer::CsvRow& row : read.rows) {
    if (!shown.empty()) shown += ' ';
    shown += std::to_string(row.line) + ":";
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
      if (i > 0) shown += '|';
      for (char c : row.fields[i]) shown += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    }
  }
  if (read.error) shown += (shown.empty() ? "" : " ") + std::string("! ") + read.error->substr(0, read.error->find(':'));
  return shown;
}

std::string Libcsv(std::string_view text) { return Shown(transfer_test::LibcsvRows().Read(text)); }

// Read whole and in every size of piece: the same rows each time.
void ExpectReadAs(std::string_view text, const std::string& expected) {
  ASSERT_EQ(Shown(transfer::ReadCsvRows(text)), expected);
  for (std::size_t piece = 1; piece < text.size(); ++piece) {
    ASSERT_EQ(Shown(transfer::ReadCsvRows(text, piece)), expected) << "in pieces of " << piece;
  }
}

TEST(CsvRows, TrickyTextsGiveTheseRowsAsLibcsvDoes) {
  struct Case {
    const char* text;
    const char* rows;
  };
  const Case cases[] = {
      {"", ""},
      {"\r\n\n\r\r", ""},
      {"a,b\r\nc,d\r\n", "1:a|b 2:c|d"},
      {"a,b\nc,d", "1:a|b 2:c|d"},
      {"a\rb\r\rc\n\r\nd", "1:a 2:b 4:c 6:d"},
      {"\xEF\xBB\xBF" "a,b\r\n", "1:a|b"},
      {"\xEF\xBB", "1:\xEF\xBB"},
      {"\xEF\xBB" "a", "1:\xEF\xBB" "a"},
      {"a\n\xEF\xBB\xBF", "1:a 2:\xEF\xBB\xBF"},
      {",", "1:|"},
      {"a,\n,b\n,\n", "1:a| 2:|b 3:|"},
      {" a , b \t", "1: a | b \t"},
      {"\"\"", "1:"},
      {"\"\",\"\"\r\n", "1:|"},
      {"\"a,b\",\"c\"\"d\",\"\"\"\"\n", "1:a,b|c\"d|\""},
      {"\"a\r\nb\",c\r\nd\r\n", "1:a\\r\\nb|c 3:d"},
      {"x\r\"\nA\",y\rz", "1:x 2:\\nA|y 4:z"},
      {"\"a\r\"\nb", "1:a\\r 3:b"},
      {"x,\"\n\n\"\n\"\r\",y", "1:x|\\n\\n 4:\\r|y"},
      {"a\"b\n", "! line 1"},
      {"x\r\n\"a\"b\n", "1:x ! line 2"},
      {"\"a\" ,b", "! line 1"},
      {" \"a\"", "! line 1"},
      {"x\n\"a", "1:x ! line 2"},
      {"x\n\"a\n", "1:x ! line 2"},
      {"x\r\n\"a\r\n\r\n", "1:x ! line 3"},
      {"\"a\"\"", "! line 1"},
      {"\"a\nb\nc", "! line 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Libcsv(c.text), c.rows);
    ExpectReadAs(c.text, c.rows);
  }
}

// Texts of the characters that matter, every one of up to 6 of them and
// longer ones at random, each read whole and in pieces: the rows, lines
// and errors libcsv gives.
TEST(CsvRows, EveryShortTextReadsAsLibcsvReadsIt) {
  const std::string alphabet = std::string("a,\"\r\n ") + '\xEF';
  std::vector<std::string> texts = {""};
  for (std::size_t from = 0; texts.back().size() < 6;) {
    std::size_t to = texts.size();
    for (std::size_t i = from; i < to; ++i) {
      for (char c : alphabet) texts.push_back(texts[i] + c);
    }
    from = to;
  }
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  auto next = [&] {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    return state;
  };
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    if (i % 4 == 0) text = "\xEF\xBB\xBF";
    for (std::uint64_t length = text.size() + next() % 40; text.size() < length;) {
      text += alphabet[next() % alphabet.size()];
    }
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    std::string expected = Libcsv(text);
    ASSERT_EQ(Shown(transfer::ReadCsvRows(text)), expected) << text;
    std::size_t piece = 1 + next() % 5;
    ASSERT_EQ(Shown(transfer::ReadCsvRows(text, piece)), expected) << text << " in pieces of " << piece;
  }
}

// An export's text with quoted commas, quotes and line breaks, cut at
// every length: what is left reads as libcsv reads it, fed whole and a
// byte at a time.
TEST(CsvRows, EveryTruncationOfAQuotedFileReadsAsLibcsvReadsIt) {
  const std::string text =
      "\xEF\xBB\xBF" "LastName,FirstName,City\r\n"
      "\"DOE, JR\",\" ANN \",\"SPRING\r\nFIELD\"\r\n"
      "\"O\"\"NEIL\",\"\",X\r\n"
      "\r\n"
      "ROE,\"\"\"\"\"\",\"\r\"\r"
      "POE,\"A\nB\",\n";
  for (std::size_t length = 0; length <= text.size(); ++length) {
    std::string_view cut = std::string_view(text).substr(0, length);
    SCOPED_TRACE(length);
    std::string expected = Libcsv(cut);
    ASSERT_EQ(Shown(transfer::ReadCsvRows(cut)), expected);
    ASSERT_EQ(Shown(transfer::ReadCsvRows(cut, 1)), expected);
  }
}

// The stops of 64 bytes, each way of finding them: the bytes that are a
// comma, a quote or a line end, and no others.
TEST(CsvRows, TheStopsOfABlockAreItsCommasQuotesAndLineEnds) {
  std::uint64_t state = 0xD1B54A32D192ED03ull;
  char block[transfer::kStopBlock];
  for (int i = 0; i < 20000; ++i) {
    for (char& c : block) {
      state ^= state << 13, state ^= state >> 7, state ^= state << 17;
      // Half of them from the bytes next to the stops, so that a carry
      // from one byte into the next would show.
      c = state % 2 ? "\x2B\x2C\x2D\x21\x22\x23\x0C\x0D\x0E\x09\x0A\x0B\xAC\xA2\x00\xFF"[state / 2 % 16]
                    : static_cast<char>(state >> 8);
    }
    std::uint64_t expected = 0;
    for (std::size_t at = 0; at < transfer::kStopBlock; ++at) {
      char c = block[at];
      if (c == ',' || c == '"' || c == '\r' || c == '\n') expected |= std::uint64_t{1} << at;
    }
    ASSERT_EQ(transfer::CsvStopsPortable(block), expected);
    ASSERT_EQ(transfer::CsvStops(block), expected);
  }
}

}  // namespace
