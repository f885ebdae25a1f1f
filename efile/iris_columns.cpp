#include "efile/iris_columns.h"

namespace efile {

namespace {

// Columns A-AJ of both templates: the form, the payer and the recipient.
#define YEAREND_IRIS_PARTIES                                                          \
  {"Form Type", "form_type"}, {"Tax Year", "tax_year"},                               \
      {"Payer TIN Type", "payer_tin_type"}, {"Payer Taxpayer ID Number", "payer_tin"}, \
      {"Payer Name Type", "payer_name_type"},                                         \
      {"Payer Business or Entity Name Line 1", "payer_name_1"},                       \
      {"Payer Business or Entity Name Line 2", "payer_name_2"},                       \
      {"Payer First Name", "payer_first_name"}, {"Payer Middle Name", "payer_middle_name"}, \
      {"Payer Last Name (Surname)", "payer_last_name"}, {"Payer Suffix", "payer_suffix"}, \
      {"Payer Country", "payer_country"}, {"Payer Address Line 1", "payer_address_1"},  \
      {"Payer Address Line 2", "payer_address_2"}, {"Payer City/Town", "payer_city"},   \
      {"Payer State/Province/Territory", "payer_state"},                              \
      {"Payer ZIP/Postal Code", "payer_zip"}, {"Payer Phone Type", "payer_phone_type"}, \
      {"Payer Phone", "payer_phone"}, {"Recipient TIN Type", "recipient_tin_type"},     \
      {"Recipient Taxpayer ID Number", "recipient_tin"},                              \
      {"Recipient Name Type", "recipient_name_type"},                                 \
      {"Recipient Business or Entity Name Line 1", "recipient_name_1"},               \
      {"Recipient Business or Entity Name Line 2", "recipient_name_2"},               \
      {"Recipient First Name", "recipient_first_name"},                               \
      {"Recipient Middle Name", "recipient_middle_name"},                             \
      {"Recipient Last Name (Surname)", "recipient_last_name"},                       \
      {"Recipient Suffix", "recipient_suffix"}, {"Recipient Country", "recipient_country"}, \
      {"Recipient Address Line 1", "recipient_address_1"},                            \
      {"Recipient Address Line 2", "recipient_address_2"},                            \
      {"Recipient City/Town", "recipient_city"},                                      \
      {"Recipient State/Province/Territory", "recipient_state"},                      \
      {"Recipient ZIP/Postal Code", "recipient_zip"}, {"Office Code", "office_code"},   \
      {"Form Account Number", "account_number"}

// The two state columns groups that end both templates.
#define YEAREND_IRIS_STATES                                                                 \
  {"Combined Federal/State Filing (CF/SF)", "cfsf"}, {"State 1", "state_1"},                \
      {"State 1 - State Tax Withheld", "state_1_tax"},                                      \
      {"State 1 - State/Payer state number", "state_1_number"},                             \
      {"State 1 - State income", "state_1_income"},                                         \
      {"State 1 - Local income tax withheld", "state_1_local_tax"},                         \
      {"State 1 - Special Data Entries", "state_1_special"}, {"State 2", "state_2"},        \
      {"State 2 - State Tax Withheld", "state_2_tax"},                                      \
      {"State 2 - State/Payer state number", "state_2_number"},                             \
      {"State 2 - State income", "state_2_income"},                                         \
      {"State 2 - Local income tax withheld", "state_2_local_tax"},                         \
      {"State 2 - Special Data Entries", "state_2_special"}

constexpr IrisColumn kNec2025[] = {
    YEAREND_IRIS_PARTIES,
    {"2nd TIN Notice", "second_tin_notice"},
    {"Box 1 - Nonemployee Compensation", "box_1"},
    {"Box 2 - Payer made direct sales totaling $5,000 or more of consumer products to a "
     "recipient for resale",
     "box_2"},
    {"Box 3 - Excess golden parachute payments", "box_3"},
    {"Box 4 - Federal income tax withheld", "box_4"},
    YEAREND_IRIS_STATES,
};

constexpr IrisColumn kMisc2025[] = {
    YEAREND_IRIS_PARTIES,
    {"FATCA Filing Requirements", "fatca"},
    {"2nd TIN Notice", "second_tin_notice"},
    {"Box 1 - Rents", "box_1"},
    {"Box 2 - Royalties", "box_2"},
    {"Box 3 - Other income", "box_3"},
    {"Box 4 - Federal income tax withheld", "box_4"},
    {"Box 5 - Fishing boat proceeds", "box_5"},
    {"Box 6 - Medical and health care payments", "box_6"},
    {"Box 7 - Direct sales of $5,000 or more of consumer products to a recipient for resale",
     "box_7"},
    {"Box 8 - Substitute payments in lieu of dividends or interest", "box_8"},
    {"Box 9 - Crop insurance proceeds", "box_9"},
    {"Box 10 - Gross proceeds paid to an attorney", "box_10"},
    {"Box 11 - Fish purchased for resale", "box_11"},
    {"Box 12 - Section 409A deferrals", "box_12"},
    {"Box 15 - Nonqualified deferred compensation", "box_15"},
    YEAREND_IRIS_STATES,
};

#undef YEAREND_IRIS_PARTIES
#undef YEAREND_IRIS_STATES

}  // namespace

std::span<const IrisColumn> IrisColumnsFor(IrisForm form, int tax_year) {
  // The 2026 templates are not published: 2026 files use the 2025 columns.
  if (tax_year != 2025 && tax_year != 2026) return {};
  if (form == IrisForm::kNec) return kNec2025;
  return kMisc2025;
}

}  // namespace efile
