#include "transfer/field_value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transfer/formula_guard.h"

namespace {

// What StoreCommonValue stores, it stores as the general rule does; what
// it leaves, it leaves as zeros: for each kind of column, the values
// export writes and those next to them.
TEST(FieldValue, TheCommonFormsAreStoredAsTheGeneralRuleStoresThem) {
  const transfer::RecordLayout& layout = transfer::EmployeeLayout();
  std::vector<std::string> values = {"",         "X",          "x",          " X",         "Y",        "0.00",
                                     "12.50",    "-7.05",      "1.5",        "7",          "123",      "12A",
                                     "-12",      "1-2",        "jane",       "O'HARA",     "'=1",      "'PLAIN",
                                     "=SUM(A1)", "+1",         " LEADING",   "A\tB",       "K\xC3\xB8LN",
                                     "\xFF",     "ABCDEFGHIJKLMNOP", "il",   "62701",      "6270 ",    "a\"b"};
  for (char c = 0x20; c < 0x7F; ++c) values.push_back(std::string(3, c));
  for (const transfer::Column& column : layout.columns) {
    for (const std::string& value : values) {
      SCOPED_TRACE(std::string(column.name) + " \"" + value + "\"");
      std::vector<std::uint8_t> common(layout.recordSize, 0), general(layout.recordSize, 0);
      if (transfer::StoreCommonValue(column, value, common.data())) {
        ASSERT_EQ(transfer::StoreValue(column, transfer::WithoutFormulaGuard(column, value), general.data()),
                  std::nullopt);
        ASSERT_EQ(common, general);
      } else {
        ASSERT_EQ(common, std::vector<std::uint8_t>(layout.recordSize, 0));
      }
    }
  }
}

}  // namespace
