#include "transfer/csv_export.h"

#include <gtest/gtest.h>

#include "tests/transfer/transfer_fixture.h"
#include "transfer/csv_import.h"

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
