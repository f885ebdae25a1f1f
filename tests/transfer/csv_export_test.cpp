#include "transfer/csv_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "data/amount_text.h"
#include "platform/cp437_text.h"
#include "tests/transfer/transfer_fixture.h"
#include "transfer/csv_import.h"
#include "transfer/formula_guard.h"

namespace {

using namespace transfer_test;

std::string FirstLine(const std::string& csv) { return csv.substr(0, csv.find("\r\n")); }

TEST(CsvExport, HeaderNamesTheFieldsInStorageOrder) {
  std::string employees = transfer::ExportRecords(transfer::EmployeeLayout(), {});
  EXPECT_EQ(FirstLine(employees).substr(0, 100),
            std::string("SsnArea,SsnGroup,SsnSerial,FirstName,MiddleInitial,LastName,City,Street,State,Zip,ZipExt,"
                        "StateIncomeTax,")
                .substr(0, 100));
  EXPECT_TRUE(employees.ends_with(",DependentCareBenefits,BenefitsIncludedInWages\r\n"));
  EXPECT_EQ(FirstLine(transfer::ExportRecords(transfer::ContractorLayout(), {})),
            "ContractorId,ContractorName,ContractorStreet,ContractorCity,ContractorState,ContractorZip,DirectSales,"
            "Rents,Royalties,PrizesAwards,FederalIncomeTaxWithheld,FishingBoatProceeds,MedicalHealthPayments,"
            "NonemployeeCompensation,SubstitutePayments,CropInsuranceProceeds,StateIncomeTaxWithheld");
  EXPECT_EQ(FirstLine(transfer::ExportRecords(transfer::EmployerLayout(), {})),
            "EmployerName,EmployerAddress1,EmployerAddress2,EmployerCity,EmployerState,EmployerZip,EmployerZipExt,"
            "EmployerFederalId,EmployerStateId");
}

// Amounts with two decimals, a minus sign, no separators; marks as X;
// screen characters as their Unicode glyphs; quoting only where needed;
// CRLF after every row; nothing read from a partial record at the end.
TEST(CsvExport, ARowShowsEachFieldAsTheScreenDoes) {
  data::ContractorRecord record{};
  record.ContractorId.Assign("12-3456789");
  record.ContractorName.Assign("CAF\x90 \"LA\" ROSE, INC");  // 0x90 is É on the screen
  record.ContractorStreet.Assign(" 12 ELM");
  record.DirectSales.Assign("X");
  record.Rents = Typed("1234567.89");
  record.Royalties = Typed("-0.5");
  record.PrizesAwards = Typed("12.345");
  std::vector<std::uint8_t> file = FileOf(std::vector{record});
  file.resize(file.size() + 40, 0x55);
  std::string csv = transfer::ExportRecords(transfer::ContractorLayout(), file);
  std::string row = csv.substr(csv.find("\r\n") + 2);
  EXPECT_EQ(row,
            "12-3456789,\"CAF\xC3\x89 \"\"LA\"\" ROSE, INC\",\" 12 ELM\",,,,X,1234567.89,-0.50,12.35,"
            "0.00,0.00,0.00,0.00,0.00,0.00,0.00\r\n");
}

data::EmployeeRecord FullEmployee(int n) {
  std::string digit = std::to_string(n);
  data::EmployeeRecord r = Employee(("12" + digit).c_str(), "JANE", "O'HARA, JR", "45000.5");
  r.MiddleInitial.Assign("Q");
  r.City.Assign("SPRINGFIELD");
  r.Street.Assign("\"THE OAKS\", 1 MAIN ST");
  r.State.Assign("IL");
  r.Zip.Assign("62701");
  r.ZipExt.Assign("000" + digit);
  r.StateIncomeTax = Typed("1234.56");
  r.StateWages = Typed("9999999.99");
  r.StateName.Assign("IL");
  r.LocalIncomeTax = Typed("-12.3");
  r.LocalWages = Typed(".07");
  r.LocalityName.Assign("\x84STE\x81");  // ä and ü
  if (n % 2 == 0) r.StatutoryEmployee.Assign("X");
  r.PensionPlan.Assign("X");
  r.FederalIncomeTaxWithheld = Typed(("1" + digit + ".01").c_str());
  for (data::Real6* amount : {&r.SocialSecurityWages, &r.MedicareWages, &r.Plan401k, &r.GroupTermLife}) {
    *amount = Typed("0.1");
  }
  r.BenefitsIncludedInWages = Typed("100");
  return r;
}

// Export then import gives back the very same records: every field, and
// the bytes after each text (zeros here, as the import writes them).
TEST(CsvRoundTrip, EmployeesAndContractorsComeBackFieldForField) {
  std::vector<std::uint8_t> employees = FileOf(std::vector{FullEmployee(1), FullEmployee(2), FullEmployee(3)});
  std::string csv = transfer::ExportRecords(transfer::EmployeeLayout(), employees);
  transfer::ImportedRecords back = transfer::ImportRecords(transfer::EmployeeLayout(), csv, "E.csv");
  EXPECT_EQ(back.errors, std::vector<std::string>());
  EXPECT_EQ(back.count, 3u);
  EXPECT_EQ(back.bytes, employees);

  data::ContractorRecord c{};
  c.ContractorId.Assign("123-45-6789");
  c.ContractorName.Assign("\xE1LPHA \xB1 OMEGA");  // ß and ▒
  c.ContractorState.Assign("NY");
  c.ContractorZip.Assign("10001");
  c.DirectSales.Assign("X");
  c.NonemployeeCompensation = Typed("2500");
  c.StateIncomeTaxWithheld = Typed("-1.99");
  data::ContractorRecord empty{};
  empty.ContractorName.Assign("X");
  std::vector<std::uint8_t> contractors = FileOf(std::vector{c, empty});
  csv = transfer::ExportRecords(transfer::ContractorLayout(), contractors);
  back = transfer::ImportRecords(transfer::ContractorLayout(), csv, "C.csv");
  EXPECT_EQ(back.errors, std::vector<std::string>());
  EXPECT_EQ(back.bytes, contractors);
}

}  // namespace

namespace {

// Texts a spreadsheet would run as formulas go out behind an apostrophe
// (shown as text there) and come back in as they were stored; so do texts
// that start with an apostrophe themselves.
TEST(CsvRoundTrip, FormulasAreGuardedOnTheWayOutAndUnguardedOnTheWayIn) {
  struct Case {
    const char* stored;
    const char* exported;
  };
  const Case cases[] = {{"=HYPERLINK(\"X\")", "\"'=HYPERLINK(\"\"X\"\")\""},
                        {"+1", "'+1"},
                        {"-2+3", "'-2+3"},
                        {"@SUM(A1)", "'@SUM(A1)"},
                        {"'=1", "''=1"},
                        {"''", "'''"},
                        {"'PLAIN", "'PLAIN"},
                        {"A=B", "A=B"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    data::ContractorRecord record{};
    record.ContractorId.Assign("12-3456789");
    record.ContractorName.Assign(c.stored);
    std::vector<std::uint8_t> file = transfer_test::FileOf(std::vector{record});
    std::string csv = transfer::ExportRecords(transfer::ContractorLayout(), file);
    std::string row = csv.substr(csv.find("\r\n") + 2);
    EXPECT_EQ(row.substr(0, row.find(",,")), "12-3456789," + std::string(c.exported));
    transfer::ImportedRecords back = transfer::ImportRecords(transfer::ContractorLayout(), csv, "C.csv");
    EXPECT_EQ(back.errors, std::vector<std::string>());
    EXPECT_EQ(back.bytes, file);
  }
}

}  // namespace

namespace {

// A row made by the rules one field at a time: the amount text rule with
// two decimals, X for a mark, a text as the screen shows it behind its
// formula guard and quoted where it must be.
std::string RowByTheRules(const transfer::RecordLayout& layout, const std::uint8_t* record) {
  std::string row;
  for (const transfer::Column& column : layout.columns) {
    if (&column != &layout.columns.front()) row += ',';
    const std::uint8_t* field = record + column.offset;
    if (column.kind == transfer::ColumnKind::Amount) {
      std::array<std::uint8_t, 6> bytes;
      std::copy_n(field, 6, bytes.begin());
      row += data::AmountText(data::Real6::FromBytes(bytes), 2, 0);
    } else if (column.kind == transfer::ColumnKind::Mark) {
      row += field[0] != 0 ? "X" : "";
    } else {
      std::string text = platform::Cp437ToUtf8(transfer::FieldText(column, record));
      row += transfer::CsvField(transfer::WithFormulaGuard(column, text));
    }
  }
  return row + "\r\n";
}

// Records of any bytes at all (texts of any characters and lengths,
// amounts of any bits), and records as the screens make them: each row
// is the one the rules make.
TEST(CsvExport, EveryRowIsTheOneTheRulesMake) {
  std::uint64_t state = 0x853C49E6748FEA9Bull;
  auto next = [&] {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    return state;
  };
  const std::string characters = std::string("AZaz09 ,\"'=+-@\t\r\n") + "\x80\x90\xE1\xFE\xFF";
  for (const transfer::RecordLayout* layout :
       {&transfer::EmployeeLayout(), &transfer::ContractorLayout(), &transfer::EmployerLayout()}) {
    std::vector<std::uint8_t> file(2000 * layout->recordSize);
    for (std::size_t at = 0; at < file.size(); at += layout->recordSize) {
      std::uint8_t* record = file.data() + at;
      bool anyBytes = (at / layout->recordSize) % 2 == 0;
      for (const transfer::Column& column : layout->columns) {
        std::uint8_t* field = record + column.offset;
        if (column.kind == transfer::ColumnKind::Amount) {
          data::Real6 amount = data::Real6::FromDouble(static_cast<double>(next() % 2'000'000'000) / 100 - 5e6);
          std::copy_n(amount.Bytes().begin(), 6, field);
          if (anyBytes) {
            for (int i = 0; i < 6; ++i) field[i] = static_cast<std::uint8_t>(next());
          }
        } else if (column.kind == transfer::ColumnKind::Mark) {
          field[0] = next() % 2;
          field[1] = field[0] ? 'X' : 0;
        } else {
          std::size_t length = anyBytes ? next() % 256 : next() % (column.capacity + 1);
          field[0] = static_cast<std::uint8_t>(length);
          for (std::size_t i = 1; i <= column.capacity; ++i) {
            field[i] = anyBytes && next() % 2 ? static_cast<std::uint8_t>(next())
                                              : static_cast<std::uint8_t>(characters[next() % characters.size()]);
          }
        }
      }
    }
    std::string csv = transfer::ExportRecords(*layout, file);
    std::string expected = csv.substr(0, csv.find("\r\n") + 2);
    for (std::size_t at = 0; at < file.size(); at += layout->recordSize) expected += RowByTheRules(*layout, file.data() + at);
    ASSERT_EQ(csv, expected) << layout->what;
  }
}

}  // namespace
