#include "efile/iris_writer.h"

#include <map>

#include "efile/cfsf.h"
#include "filing/forms_1099.h"
#include "filing/money.h"
#include "filing/plain_letters.h"
#include "filing/record_text.h"
#include "filing/tin.h"

namespace efile {

namespace {

using filing::RecordText;

// The lengths of the template guidelines.
constexpr std::size_t kBusinessNameLength = 40;
constexpr std::size_t kPersonalNameLength = 20;
constexpr std::size_t kAddressLength = 35;

using RowValues = std::map<std::string_view, std::string>;

// Periods and commas left out, doubled blanks made single, as the IRS asks.
std::string Cleaned(std::string_view text) {
  std::string cleaned;
  for (char c : text) {
    if (c == '.' || c == ',') continue;
    if (c == ' ' && (cleaned.empty() || cleaned.back() == ' ')) continue;
    cleaned += c;
  }
  while (!cleaned.empty() && cleaned.back() == ' ') cleaned.pop_back();
  return cleaned;
}

// Where the texts of a row come from, to note what is changed in them.
struct RowSource {
  const std::string& file_name;
  int record;
  std::string prefix;  // "NAME.CTR record 2 (JOHN SMITH): "
  IrisOutput& output;
};

// `text` with its accented letters written plain (noted); a character
// without a plain form is an error and leaves the value empty.
std::string Plain(const RowSource& source, std::string_view column, std::string_view text) {
  if (filing::IsPlainAscii(text)) return std::string(text);
  filing::PlainText plain = filing::PlainLetters(text);
  std::string where = "IRIS " + std::string(column) + ": \"" + std::string(text) + "\"";
  if (!plain.refused.empty()) {
    source.output.errors.push_back({source.file_name, source.record,
                                    source.prefix + "error: " + where + " holds \"" + plain.refused +
                                   "\", which the IRS does not take (letters without accents, "
                                   "digits and punctuation only)"});
    return {};
  }
  source.output.notes.push_back({source.file_name, source.record, std::string(text),
                                 source.prefix + "warning: " + where + " is written without its accents as \"" + plain.text + "\""});
  return plain.text;
}

// `text` written plain, cleaned and cut to `length` characters, the cut
// noted.
std::string Fitted(const RowSource& source, std::string_view column, std::string_view text,
                   std::size_t length) {
  std::string plain = Plain(source, column, text);
  std::string cleaned = Cleaned(plain);
  if (cleaned.size() <= length) return cleaned;
  source.output.notes.push_back({source.file_name, source.record, plain,
                                 source.prefix + "warning: IRIS " + std::string(column) + ": \"" + plain +
                                     "\" is cut to its " + std::to_string(length) + " characters"});
  return cleaned.substr(0, length);
}

std::string Amount(filing::Cents cents) { return cents == 0 ? "" : filing::CentsText(cents); }
std::string YesNo(bool set) { return set ? "Y" : "N"; }

std::string EinWithHyphen(std::string_view stored) {
  std::string digits = filing::EinDigits(stored);
  return digits.empty() ? std::string(stored) : digits.substr(0, 2) + "-" + digits.substr(2);
}

void PutPayer(RowValues& row, const data::EmployerRecord& employer, const filing::Profile& profile,
              const RowSource& source) {
  row["payer_tin_type"] = "EIN";
  row["payer_tin"] = EinWithHyphen(RecordText(employer.EmployerFederalId));
  row["payer_name_type"] = "B";
  row["payer_name_1"] =
      Fitted(source, "Payer Business or Entity Name Line 1", RecordText(employer.EmployerName),
             kBusinessNameLength);
  row["payer_country"] = "US";
  row["payer_address_1"] = Fitted(source, "Payer Address Line 1",
                                  RecordText(employer.EmployerAddress1), kAddressLength);
  row["payer_address_2"] = Fitted(source, "Payer Address Line 2",
                                  RecordText(employer.EmployerAddress2), kAddressLength);
  row["payer_city"] = Fitted(source, "Payer City/Town", RecordText(employer.EmployerCity),
                             kAddressLength);
  row["payer_state"] = Plain(source, "Payer State/Province/Territory", RecordText(employer.EmployerState));
  row["payer_zip"] = Plain(source, "Payer ZIP/Postal Code",
                           RecordText(employer.EmployerZip) + RecordText(employer.EmployerZipExt));
  row["payer_phone"] = Plain(source, "Payer Phone", profile.employer.phone);
}

std::string_view TinType(filing::TinKind kind) {
  switch (kind) {
    case filing::TinKind::Ssn:
      return "SSN";
    case filing::TinKind::Ein:
      return "EIN";
    default:
      return "UND";
  }
}

void PutRecipient(RowValues& row, const filing::Recipient1099& recipient, const RowSource& source) {
  row["recipient_tin_type"] = TinType(recipient.tinKind);
  row["recipient_tin"] = Plain(source, "Recipient Taxpayer ID Number", recipient.tin);
  row["recipient_name_type"] = recipient.individual ? "I" : "B";
  if (recipient.individual) {
    row["recipient_first_name"] =
        Fitted(source, "Recipient First Name", recipient.firstName, kPersonalNameLength);
    row["recipient_last_name"] =
        Fitted(source, "Recipient Last Name (Surname)", recipient.lastName, kPersonalNameLength);
    row["recipient_suffix"] = recipient.suffix;
  } else {
    row["recipient_name_1"] = Fitted(source, "Recipient Business or Entity Name Line 1",
                                     recipient.name, kBusinessNameLength);
  }
  row["recipient_country"] = "US";
  row["recipient_address_1"] =
      Fitted(source, "Recipient Address Line 1", recipient.street, kAddressLength);
  row["recipient_city"] = Fitted(source, "Recipient City/Town", recipient.city, kAddressLength);
  row["recipient_state"] = Plain(source, "Recipient State/Province/Territory", recipient.state);
  row["recipient_zip"] = Plain(source, "Recipient ZIP/Postal Code", recipient.zip);
  row["second_tin_notice"] = "N";
}

// The payer's state and state number as State 1 shows them: made, and
// their texts noted, once, when the first form with state tax needs them.
class PayerState {
 public:
  PayerState(const RowSource& payer, bool combined_federal_state)
      : payer_(payer), combined_federal_state_(combined_federal_state) {}
  void Put(RowValues& row, filing::Cents tax, const std::string& state, const std::string& number) {
    row["cfsf"] = YesNo(CfsfFiled(combined_federal_state_, state, tax));
    if (tax == 0) return;
    if (!made_) {
      state_ = Plain(payer_, "State 1", state);
      number_ = Plain(payer_, "State 1 - State/Payer state number", number);
      made_ = true;
    }
    row["state_1"] = state_;
    row["state_1_tax"] = Amount(tax);
    row["state_1_number"] = number_;
  }

 private:
  const RowSource& payer_;
  bool combined_federal_state_;
  bool made_ = false;
  std::string state_, number_;
};

void PutNec(RowValues& row, const filing::Form1099Nec& nec, PayerState& payer) {
  row["form_type"] = "1099-NEC";
  row["box_1"] = Amount(nec.box1NonemployeeCompensation);
  row["box_2"] = YesNo(nec.box2DirectSales);
  row["box_4"] = Amount(nec.box4FederalIncomeTax);
  payer.Put(row, nec.box5StateTax, nec.box6State, nec.box6PayerStateNumber);
}

void PutMisc(RowValues& row, const filing::Form1099Misc& misc, PayerState& payer) {
  row["form_type"] = "1099-MISC";
  row["fatca"] = "N";
  row["box_1"] = Amount(misc.box1Rents);
  row["box_2"] = Amount(misc.box2Royalties);
  row["box_3"] = Amount(misc.box3OtherIncome);
  row["box_4"] = Amount(misc.box4FederalIncomeTax);
  row["box_5"] = Amount(misc.box5FishingBoatProceeds);
  row["box_6"] = Amount(misc.box6MedicalHealthPayments);
  row["box_7"] = YesNo(misc.box7DirectSales);
  row["box_8"] = Amount(misc.box8SubstitutePayments);
  row["box_9"] = Amount(misc.box9CropInsurance);
  payer.Put(row, misc.box16StateTax, misc.box17State, misc.box17PayerStateNumber);
}

std::string RowOf(std::span<const IrisColumn> columns, const RowValues& values) {
  std::vector<std::string> fields;
  fields.reserve(columns.size());
  for (const IrisColumn& column : columns) {
    auto value = values.find(column.key);
    fields.push_back(value == values.end() ? std::string() : value->second);
  }
  return CsvRow(fields);
}

// The rows of one form type cut into files of at most 100 forms.
void AddFiles(IrisOutput& output, IrisForm form, std::span<const IrisColumn> columns,
              const std::vector<std::string>& rows) {
  std::vector<std::string> titles;
  for (const IrisColumn& column : columns) titles.emplace_back(column.title);
  std::string header = CsvRow(titles);
  for (std::size_t first = 0; first < rows.size(); first += kIrisFormsPerFile) {
    IrisFile file{std::string(form == IrisForm::kNec ? "NEC-" : "MISC-") +
                      std::to_string(first / kIrisFormsPerFile + 1),
                  form, std::min(kIrisFormsPerFile, rows.size() - first), header};
    for (std::size_t row = first; row < first + file.forms; ++row) file.bytes += rows[row];
    output.files.push_back(std::move(file));
  }
}

}  // namespace

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t index = 0; index < fields.size(); ++index) {
    if (index > 0) row += ',';
    const std::string& field = fields[index];
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
      row += field;
      continue;
    }
    row += '"';
    for (char c : field) row += c == '"' ? std::string("\"\"") : std::string(1, c);
    row += '"';
  }
  return row + "\r\n";
}

IrisOutput WriteIris(const filing::FileSet& set, const filing::Profile& profile) {
  IrisOutput output;
  if (!set.employer) return output;
  std::span<const IrisColumn> nec_columns = IrisColumnsFor(IrisForm::kNec, profile.taxYear);
  std::span<const IrisColumn> misc_columns = IrisColumnsFor(IrisForm::kMisc, profile.taxYear);
  // The payer is the same on every form: its texts are noted once, as the
  // employer record's.
  RowSource payer{set.employerFileName, 1, set.employerFileName + ": ", output};
  RowValues payer_values{{"tax_year", std::to_string(profile.taxYear)}};
  PutPayer(payer_values, *set.employer, profile, payer);
  PayerState payer_state(payer, profile.payer.combinedFederalState);
  std::vector<std::string> nec_rows, misc_rows;
  for (std::size_t index = 0; index < set.contractors.size(); ++index) {
    const data::ContractorRecord& contractor = set.contractors[index];
    filing::Contractor1099s forms = filing::MapContractor(contractor, *set.employer);
    int record = static_cast<int>(index + 1);
    RowSource source{set.contractorFileName, record,
                     set.contractorFileName + " record " + std::to_string(record) + " (" +
                         forms.recipient.name + "): ",
                     output};
    RowValues parties = payer_values;
    PutRecipient(parties, forms.recipient, source);
    if (forms.nec) {
      RowValues row = parties;
      PutNec(row, *forms.nec, payer_state);
      nec_rows.push_back(RowOf(nec_columns, row));
    }
    if (forms.misc) {
      RowValues row = parties;
      PutMisc(row, *forms.misc, payer_state);
      misc_rows.push_back(RowOf(misc_columns, row));
    }
  }
  if (!output.errors.empty()) return output;
  AddFiles(output, IrisForm::kNec, nec_columns, nec_rows);
  AddFiles(output, IrisForm::kMisc, misc_columns, misc_rows);
  return output;
}

}  // namespace efile
