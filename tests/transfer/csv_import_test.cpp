#include "transfer/csv_import.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/transfer/transfer_fixture.h"
#include "transfer/csv_export.h"
#include "transfer/field_value.h"

namespace {

using namespace transfer_test;

transfer::ImportedRecords ImportEmployees(const std::string& csv) {
  return transfer::ImportRecords(transfer::EmployeeLayout(), csv, "in.csv");
}

std::vector<data::EmployeeRecord> Imported(const std::string& csv) {
  transfer::ImportedRecords imported = ImportEmployees(csv);
  EXPECT_EQ(imported.errors, std::vector<std::string>());
  return RecordsOf<data::EmployeeRecord>(imported.bytes);
}

std::string Cents(const data::Real6& amount) { return std::to_string(std::llround(amount.ToDouble() * 100)); }

// Any order and any case of the names; absent columns empty; a byte-order
// mark; LF or CRLF; quoted commas, quotes; blanks kept in texts; rows of
// empty fields left out; lower case stored upper where the screen does so.
TEST(CsvImport, ColumnsAreMatchedByNameAndMissingOnesAreEmpty) {
  for (const char* lineEnd : {"\n", "\r\n"}) {
    SCOPED_TRACE(lineEnd[0] == '\n' ? "LF" : "CRLF");
    std::string csv = std::string("\xEF\xBB\xBF") + "WAGES,lastname,FirstName,ssnserial,SsnGroup,SsnArea,State," +
                      "PensionPlan" + lineEnd + "1200.5,\"DOE, \"\"JR\"\"\", ANN ,0001,02,003,il,x" + lineEnd +
                      ",,,,,,," + lineEnd + lineEnd + "-7,SMITH,BO,4,5,6,,";
    std::vector<data::EmployeeRecord> records = Imported(csv);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].LastName.Str(), "DOE, \"JR\"");
    EXPECT_EQ(records[0].FirstName.Str(), " ANN ");
    EXPECT_EQ(records[0].SsnArea.Str() + records[0].SsnGroup.Str() + records[0].SsnSerial.Str(), "003020001");
    EXPECT_EQ(records[0].State.Str(), "IL");
    EXPECT_TRUE(data::IsSet(records[0].PensionPlan));
    EXPECT_FALSE(data::IsSet(records[0].Deceased));
    EXPECT_EQ(Cents(records[0].Wages), "120050");
    EXPECT_EQ(Cents(records[1].Wages), "-700");
    EXPECT_TRUE(records[1].City.Empty());
    EXPECT_TRUE(records[1].MedicareWages.IsZero());
  }
}

struct BadValue {
  const char* column;
  const char* value;
  const char* message;
};

// Each value the entry screen would not take, in a row of otherwise good
// values on line 3: one message naming the line, the column and the value.
TEST(CsvImport, AValueTheScreenWouldRefuseNamesLineColumnAndValue) {
  const BadValue cases[] = {
      {"LastName", "ABCDEFGHIJKLMNOP", "\"ABCDEFGHIJKLMNOP\" is longer than 15 characters"},
      {"MiddleInitial", "AB", "\"AB\" is longer than 1 characters"},
      {"SsnArea", "12A", "\"12A\" may hold digits only"},
      {"SsnArea", "-12", "\"-12\" may hold digits only"},
      {"Zip", "6270 ", "\"6270 \" may hold digits only"},
      {"Wages", "12x", "\"12x\" is not an amount (digits with a point and at most two decimals)"},
      {"Wages", "\"1,200.00\"", "\"1,200.00\" is not an amount (digits with a point and at most two decimals)"},
      {"Wages", "1.234", "\"1.234\" is not an amount (digits with a point and at most two decimals)"},
      {"Wages", "-", "\"-\" is not an amount (digits with a point and at most two decimals)"},
      {"Wages", "1e3", "\"1e3\" is not an amount (digits with a point and at most two decimals)"},
      {"Wages", "$5", "\"$5\" is not an amount (digits with a point and at most two decimals)"},
      {"Wages", "12345678", "\"12345678\" does not fit the field (at most 9999999.99)"},
      {"Wages", "-1234567", "\"-1234567\" does not fit the field (at most 9999999.99)"},
      {"PensionPlan", "Y", "\"Y\" is not a mark (X or empty)"},
      {"City", "K\xC3\xB8LN", "\"K\xC3\xB8LN\" holds a character the screen cannot show (U+00F8)"},
      {"City", "A\tB", "\"A\\tB\" holds a character the screen cannot show (U+0009)"},
      {"City", "\xFF", "\"\\xFF\" is not UTF-8 text"},
      {"City", "\x1B[2J", "\"\\e[2J\" holds a character the screen cannot show (U+001B)"},
      {"City", "\"A\nB\"", "\"A\\nB\" holds a line break"},
  };
  for (const BadValue& bad : cases) {
    SCOPED_TRACE(std::string(bad.column) + " " + bad.value);
    // The key columns with good values, then the column under test: empty
    // on line 2, the bad value on line 3.
    std::string header, good;
    for (auto [name, value] : {std::pair{"SsnArea", "123"}, {"SsnGroup", "45"}, {"SsnSerial", "6789"},
                               {"FirstName", "ANN"}, {"LastName", "DOE"}}) {
      if (std::string(name) == bad.column) continue;
      header += std::string(name) + ",";
      good += std::string(value) + ",";
    }
    std::string csv = header + bad.column + "\r\n" + good + "\r\n" + good + bad.value + "\r\n";
    transfer::ImportedRecords imported = ImportEmployees(csv);
    EXPECT_EQ(imported.errors, std::vector<std::string>{"in.csv line 3, column " + std::string(bad.column) + ": " +
                                                        bad.message});
    EXPECT_TRUE(imported.bytes.empty());
  }
}

// Values that fill a field to the edge are good ones.
TEST(CsvImport, ValuesAtTheFieldsLimitsAreTaken) {
  std::vector<data::EmployeeRecord> records = Imported(
      "SsnArea,SsnGroup,SsnSerial,FirstName,LastName,Wages,SocialSecurityTips,MedicareWages,LocalWages\n"
      "999,99,9999,ABCDEFGHIJKL,ABCDEFGHIJKLMNO,9999999.99,-999999.99,.5,7.\n");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].LastName.Str(), "ABCDEFGHIJKLMNO");
  EXPECT_EQ(Cents(records[0].Wages), "999999999");
  EXPECT_EQ(Cents(records[0].SocialSecurityTips), "-99999999");
  EXPECT_EQ(Cents(records[0].MedicareWages), "50");
  EXPECT_EQ(Cents(records[0].LocalWages), "700");
}

// Errors of the file as a whole, and every bad row reported at once with
// no record given back.
TEST(CsvImport, HeaderAndRowShapeErrorsAreReportedAndNothingIsKept) {
  struct Case {
    const char* csv;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"", {"in.csv: no header row"}},
      {"SsnArea,SsnGroup,SsnSerial,FirstName,LastName,Wagse\n",
       {"in.csv line 1: \"Wagse\" is no column of the employees file"}},
      {"SsnArea,SsnGroup,SsnSerial,FirstName,LastName,wages,Wages\n",
       {"in.csv line 1: column Wages appears twice"}},
      {"SsnArea,SsnGroup,FirstName,Wages\n",
       {"in.csv line 1: the column SsnSerial is missing", "in.csv line 1: the column LastName is missing"}},
      {"SsnArea,SsnGroup,SsnSerial,FirstName,LastName\n1,2,3,A,B\n1,2,3,A\n\n1,2,3,A,B,C\n1,2,3,A,\"B\n",
       {"in.csv line 3: 4 fields where the header has 5", "in.csv line 5: 6 fields where the header has 5",
        "in.csv line 6: a quote out of place or a quoted field without its closing quote"}},
      {"SsnArea,SsnGroup,SsnSerial,FirstName,LastName\r1,2,3,A,B\r1,2,3,A\r\rx,2,3,A,B",
       {"in.csv line 3: 4 fields where the header has 5", "in.csv line 5, column SsnArea: \"x\" may hold digits only"}},
      {"SsnArea,SsnGroup,SsnSerial,FirstName,LastName\n1,2,3,A,B\n1,2,3,A\n\n1,2,3,A,B,C\nx,2,3,A,B\n",
       {"in.csv line 3: 4 fields where the header has 5", "in.csv line 5: 6 fields where the header has 5",
        "in.csv line 6, column SsnArea: \"x\" may hold digits only"}},
      {"SsnArea,SsnGroup,SsnSerial,FirstName,LastName\n1,2,3,\"A\"x,B\n",
       {"in.csv line 2: a quote out of place or a quoted field without its closing quote"}},
      {"SsnArea,SsnGroup,SsnSerial,FirstName,LastName\n,,,,,,,,,,\n1,2,3,A,B,,,,x\n,,,,,,,\"\"\n",
       {"in.csv line 3: 9 fields where the header has 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csv);
    transfer::ImportedRecords imported = ImportEmployees(c.csv);
    EXPECT_EQ(imported.errors, c.errors);
    EXPECT_TRUE(imported.bytes.empty());
    EXPECT_EQ(imported.count, 0u);
  }
}

// The text's error is said once, however many feeds come after the one
// that finds it, and no row after it is read.
TEST(CsvImport, ATextErrorIsSaidOnceWhateverTheFeedsAfterIt) {
  std::vector<std::string> said;
  transfer::CsvImporter importer(
      transfer::EmployeeLayout(), "in.csv", [](std::span<const std::uint8_t>, int) {},
      [&](const std::string& message) { said.push_back(message); });
  importer.Feed("SsnArea,SsnGroup,SsnSerial,FirstName,LastName\n1,2,3,\"A\"x,B\n");
  for (int i = 0; i < 3; ++i) importer.Feed("x,2,3,A,B\n");
  importer.Finish();
  EXPECT_EQ(said, std::vector<std::string>{
                      "in.csv line 2: a quote out of place or a quoted field without its closing quote"});
  EXPECT_EQ(importer.Errors(), 1u);
}

// A row of a million fields, fed in pieces as a file is read: refused
// for their number, at once.
TEST(CsvImport, ARowOfAMillionFieldsIsRefusedForTheirNumber) {
  std::vector<std::string> said;
  transfer::CsvImporter importer(
      transfer::EmployeeLayout(), "in.csv", [](std::span<const std::uint8_t>, int) {},
      [&](const std::string& message) { said.push_back(message); });
  std::string csv = "SsnArea,SsnGroup,SsnSerial,FirstName,LastName\n1" + std::string(999'999, ',') + "\n";
  for (std::size_t at = 0; at < csv.size(); at += 4096) importer.Feed(std::string_view(csv).substr(at, 4096));
  importer.Finish();
  EXPECT_EQ(said, std::vector<std::string>{"in.csv line 2: 1000000 fields where the header has 5"});
}

// A quoted field spanning lines is refused on the line its row starts on;
// the rows after it keep their own line numbers.
TEST(CsvImport, LinesAreCountedThroughQuotedLineBreaks) {
  transfer::ImportedRecords imported = ImportEmployees(
      "SsnArea,SsnGroup,SsnSerial,FirstName,LastName\r\n1,2,3,\"A\r\nB\",C\r\n1,2,3,A,\"\"\"B\"\"\r\n\"\r\nx,2,3,A,B\r\n");
  EXPECT_EQ(imported.errors, (std::vector<std::string>{
                                 "in.csv line 2, column FirstName: \"A\\r\\nB\" holds a line break",
                                 "in.csv line 4, column LastName: \"\"B\"\\r\\n\" holds a line break",
                                 "in.csv line 6, column SsnArea: \"x\" may hold digits only",
                             }));
}

}  // namespace

namespace {

// Every amount text import takes is stored as the entry screen's own
// parse of that text stores it, byte for byte.
TEST(CsvImport, AmountsAreStoredAsTheScreenParsesThem) {
  const transfer::Column& wages = [] {
    for (const transfer::Column& column : transfer::EmployeeLayout().columns) {
      if (std::string(column.name) == "Wages") return column;
    }
    return transfer::EmployeeLayout().columns[0];
  }();
  std::vector<std::string> texts = {"0", "-0", "0.00", "-0.01", ".5", "7.", "1.01", "0.07", "9999999.99",
                                    "-999999.99", "1234567.8", "0000001.10", "-.1"};
  std::uint64_t state = 88172645463325252ull;
  for (int i = 0; i < 20000; ++i) {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    std::uint64_t cents = state % 1'000'000'000ull;
    std::string text = std::to_string(cents / 100) + "." + std::to_string(100 + cents % 100).substr(1);
    if (i % 3 == 0) text = "-" + std::to_string(cents % 100'000'000 / 100) + "." + std::to_string(cents % 10);
    texts.push_back(text);
  }
  std::vector<std::uint8_t> record(transfer::EmployeeLayout().recordSize);
  for (const std::string& text : texts) {
    ASSERT_EQ(transfer::StoreValue(wages, text, record.data()), std::nullopt) << text;
    data::Real6 parsed = forms::ParseNumber(text).value();
    ASSERT_TRUE(std::equal(parsed.Bytes().begin(), parsed.Bytes().end(), record.begin() + wages.offset)) << text;
  }
}

}  // namespace

namespace {

// A long text is read in pieces side by side; what it gives must be what
// its rows give one at a time, whatever the line ends and wherever the
// pieces and the feeds are cut: the same records, and the same errors in
// line order, up to and including a text error far into it (the good
// rows before which are given too).
TEST(CsvImport, ALongTextGivesWhatItsRowsGiveOneAtATime) {
  const std::string header = "SsnArea,SsnGroup,SsnSerial,FirstName,LastName,Wages";
  for (const std::string lineEnd : {"\n", "\r\n", "\r"}) {
    for (bool textError : {false, true}) {
      SCOPED_TRACE(std::to_string(lineEnd.size()) + (lineEnd == "\r" ? " CR" : " LF") + (textError ? " error" : ""));
      std::string csv = header + lineEnd;
      int line = 2;
      transfer::ImportedRecords expected;
      for (int i = 0; i < 12'000; ++i) {
        std::string n = std::to_string(i);
        std::string row;
        int lineEnds = 1;
        switch (i % 9) {
          case 0: row = "1,2," + n + ",\"A" + lineEnd + "B\",DOE,1.00"; lineEnds = 2; break;  // a line break
          case 1: row = "1,2,3,A"; break;                                                  // too few fields
          case 2: row = ",,,,,"; break;                                                    // all empty
          case 3: row = "1,2," + n + ",ANN,\"DOE, \"\"JR\"\"\",12" + n + ".5"; break;
          case 4: row = "1,2," + n + ",ANN,DOE,x" + n; break;                              // no amount
          default: row = "1,2," + n + ",ANN,SMITH," + n + ".25"; break;
        }
        if (textError && i == 9'001) row = "1,2,3,\"A\"x,B,1";
        transfer::ImportedRecords alone = ImportEmployees(header + "\n" + row + "\n");
        for (std::string error : alone.errors) {
          std::size_t at = error.find(" line 2");
          if (at != std::string::npos) error.replace(at, 7, " line " + std::to_string(line));
          expected.errors.push_back(error);
        }
        if (alone.errors.empty()) expected.bytes.insert(expected.bytes.end(), alone.bytes.begin(), alone.bytes.end());
        csv += row + lineEnd;
        if (i % 50 == 7) {
          csv += lineEnd;  // an empty line
          ++line;
        }
        line += lineEnds;
        if (textError && i == 9'001) break;
      }
      for (std::size_t feed : {std::size_t{4093}, csv.size()}) {
        std::vector<std::string> errors;
        std::vector<std::uint8_t> bytes;
        transfer::CsvImporter importer(
            transfer::EmployeeLayout(), "in.csv",
            [&](std::span<const std::uint8_t> record, int) { bytes.insert(bytes.end(), record.begin(), record.end()); },
            [&](const std::string& message) { errors.push_back(message); });
        for (std::size_t at = 0; at < csv.size(); at += feed) importer.Feed(std::string_view(csv).substr(at, feed));
        importer.Finish();
        ASSERT_EQ(errors, expected.errors);
        EXPECT_EQ(bytes, expected.bytes);
      }
    }
  }
}

}  // namespace
