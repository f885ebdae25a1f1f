#include "review/record_list.h"

#include <gtest/gtest.h>

#include "data/records.h"

namespace {

data::Real6 Amount(double value) { return data::Real6::FromDouble(value); }

template <typename Record>
review::RecordList ListOf(review::ListKind kind, const Record& record) {
  review::RecordList list;
  list.kind = kind;
  list.recordSize = sizeof(Record);
  auto bytes = data::Encode(record);
  list.bytes.assign(bytes.begin(), bytes.end());
  return list;
}

// The total paid is the exact sum of the payments in cents; a damaged
// amount, however large, is flagged in its cell, never summed into a
// wrong figure or one wider than its column.
TEST(RecordList, TotalsAreExactAndDamagedAmountsAreFlagged) {
  struct Case {
    double rents, royalties;
    const char* cell;
  };
  const Case cases[] = {{1234.56, 0.01, "       1234.57"},
                        {9999999.99, 9999999.99, "   19999999.98"},
                        {1.7e38, 1.0, "       damaged"},
                        {-1.7e38, 1.0, "       damaged"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rents);
    data::ContractorRecord contractor{};
    contractor.ContractorName.Assign("ROSE PARTS");
    contractor.Rents = Amount(c.rents);
    contractor.Royalties = Amount(c.royalties);
    contractor.FederalIncomeTaxWithheld = Amount(1e30);
    std::string row = review::ListRow(ListOf(review::ListKind::Contractors, contractor), 0);
    EXPECT_TRUE(row.ends_with(c.cell)) << row;
  }
  data::EmployeeRecord employee{};
  employee.Wages = Amount(1.7e38);
  EXPECT_TRUE(review::ListRow(ListOf(review::ListKind::Employees, employee), 0).ends_with("       damaged"));
}

}  // namespace
