#include "efile/iris_writer.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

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

// The slot of each key of the templates' columns, found by a hash of the
// key's length and three of its letters: a few instructions for each of
// the thirty-odd values a row is given.
class KeySlots {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  void Add(std::string_view key) {
    if (Find(key) != kNone) return;
    keys_.push_back(key);
    if (keys_.size() * 4 > table_.size()) Rehash(table_.empty() ? 256 : table_.size() * 2);
    Place(keys_.size() - 1);
  }
  std::size_t Find(std::string_view key) const {
    if (table_.empty()) return kNone;
    for (std::size_t at = Hash(key);; ++at) {
      std::size_t slot = table_[at & (table_.size() - 1)];
      if (slot == kNone) return kNone;
      if (keys_[slot] == key) return slot;
    }
  }
  std::size_t Size() const { return keys_.size(); }
  std::string_view Key(std::size_t slot) const { return keys_[slot]; }

 private:
  static std::size_t Hash(std::string_view key) {
    if (key.empty()) return 0;
    auto byte = [&](std::size_t at) { return static_cast<std::size_t>(static_cast<unsigned char>(key[at])); };
    return key.size() * 31 + byte(0) * 7 + byte(key.size() / 2) * 131 + byte(key.size() - 1) * 1031;
  }
  void Rehash(std::size_t size) {
    table_.assign(size, kNone);
    for (std::size_t slot = 0; slot + 1 < keys_.size(); ++slot) Place(slot);
  }
  void Place(std::size_t slot) {
    std::size_t at = Hash(keys_[slot]);
    while (table_[at & (table_.size() - 1)] != kNone) ++at;
    table_[at & (table_.size() - 1)] = slot;
  }

  std::vector<std::string_view> keys_;
  std::vector<std::size_t> table_;
};

// The values of one row by the keys of the templates' columns: a slot a
// key, found once per writer. A key no column has is taken and dropped.
// The payer's values stay from row to row; the rest are cleared back to
// a mark after each row.
class RowValues {
 public:
  explicit RowValues(std::span<const std::span<const IrisColumn>> tables) {
    for (std::span<const IrisColumn> columns : tables) {
      for (const IrisColumn& column : columns) slots_.Add(column.key);
    }
    values_.resize(slots_.Size());
    fixed_.resize(slots_.Size());
    given_.resize(slots_.Size());
    touched_.reserve(slots_.Size());
  }

  std::string& operator[](std::string_view key) {
    std::size_t slot = SlotOf(key);
    if (slot == KeySlots::kNone) {
      dropped_.clear();
      return dropped_;
    }
    if (fixed_[slot]) throw std::logic_error("IRIS column " + std::string(key) + " is the same on every row");
    if (!given_[slot]) {
      given_[slot] = 1;
      newly_given_ = true;
    }
    touched_.push_back(slot);
    return values_[slot];
  }

  // A slot no row has given a value yet is empty on every row so far.
  bool EverGiven(std::size_t slot) const { return given_[slot] != 0; }
  // A slot was given its first value since the last call.
  bool NewlyGiven() {
    bool newly = newly_given_;
    newly_given_ = false;
    return newly;
  }

  // The values given so far are the same on every row (the payer's): they
  // are never cleared, and a row is not to give them again.
  void Fix() {
    for (std::size_t slot : touched_) fixed_[slot] = 1;
    touched_.clear();
  }
  bool Fixed(std::size_t slot) const { return fixed_[slot] != 0; }

  // The slot of each of `columns`, in order.
  std::vector<std::size_t> SlotsOf(std::span<const IrisColumn> columns) const {
    std::vector<std::size_t> slots;
    for (const IrisColumn& column : columns) slots.push_back(slots_.Find(column.key));
    return slots;
  }
  const std::string& At(std::size_t slot) const { return values_[slot]; }

  std::size_t Mark() const { return touched_.size(); }
  // Clears the values given since `mark`.
  void ResetTo(std::size_t mark) {
    for (std::size_t index = mark; index < touched_.size(); ++index) values_[touched_[index]].clear();
    touched_.resize(mark);
  }

 private:
  // Row after row gives its values in the same order: the slot found for
  // the key given at each place of a row is kept (two keys a place, as
  // the NEC and MISC rows share the places after the recipient's) and
  // taken again when the same key comes there, its text compared.
  struct Remembered {
    const char* key = nullptr;
    std::size_t slot = KeySlots::kNone;
  };
  std::size_t SlotOf(std::string_view key) {
    std::size_t place = touched_.size();
    if (place >= remembered_.size()) remembered_.resize(place + 1);
    Remembered* two = remembered_[place].data();
    for (int way = 0; way < 2; ++way) {
      if (two[way].key == key.data() && slots_.Key(two[way].slot) == key) return two[way].slot;
    }
    std::size_t slot = slots_.Find(key);
    if (slot != KeySlots::kNone) {
      two[1] = two[0];
      two[0] = {key.data(), slot};
    }
    return slot;
  }
  std::vector<std::array<Remembered, 2>> remembered_;
  KeySlots slots_;
  std::vector<std::string> values_;
  std::vector<char> fixed_;
  std::vector<char> given_;
  bool newly_given_ = false;
  std::vector<std::size_t> touched_;
  std::string dropped_;
};

// Periods and commas left out, doubled blanks made single, as the IRS asks.
std::string Cleaned(std::string_view text) {
  bool clean = text.empty() || text.back() != ' ';
  for (std::size_t at = 0; clean && at < text.size(); ++at) {
    char c = text[at];
    clean = c != '.' && c != ',' && (c != ' ' || (at > 0 && text[at - 1] != ' '));
  }
  if (clean) return std::string(text);
  std::string cleaned;
  for (char c : text) {
    if (c == '.' || c == ',') continue;
    if (c == ' ' && (cleaned.empty() || cleaned.back() == ' ')) continue;
    cleaned += c;
  }
  while (!cleaned.empty() && cleaned.back() == ' ') cleaned.pop_back();
  return cleaned;
}

// Where the texts of a row come from, to report what is changed in them.
struct RowSource {
  const std::string& file_name;
  int record;
  const std::string* person;  // null for the payer
  WriterReport& report;

  // "NAME.CTR record 2 (JOHN SMITH): ", made only for a message.
  std::string Prefix() const {
    if (person == nullptr) return file_name + ": ";
    return file_name + " record " + std::to_string(record) + " (" + *person + "): ";
  }
};

// `text` with its accented letters written plain (noted); a character
// without a plain form is an error and leaves the value empty.
std::string Plain(const RowSource& source, std::string_view column, std::string_view text) {
  if (filing::IsPlainAscii(text)) return std::string(text);
  filing::PlainText plain = filing::PlainLetters(text);
  std::string where = "IRIS " + std::string(column) + ": \"" + std::string(text) + "\"";
  if (!plain.refused.empty()) {
    source.report.Error({source.file_name, source.record,
                         source.Prefix() + "error: " + where + " holds \"" + plain.refused +
                             "\", which the IRS does not take (letters without accents, "
                             "digits and punctuation only)"});
    return {};
  }
  source.report.Note({source.file_name, source.record, std::string(text),
                      source.Prefix() + "warning: " + where + " is written without its accents as \"" + plain.text +
                          "\""});
  return plain.text;
}

// `text` written plain, cleaned and cut to `length` characters, the cut
// noted.
std::string Fitted(const RowSource& source, std::string_view column, std::string_view text,
                   std::size_t length) {
  std::string folded;
  std::string_view plain = text;
  if (!filing::IsPlainAscii(text)) plain = folded = Plain(source, column, text);
  std::string cleaned = Cleaned(plain);
  if (cleaned.size() <= length) return cleaned;
  source.report.Note({source.file_name, source.record, std::string(plain),
                      source.Prefix() + "warning: IRIS " + std::string(column) + ": \"" + std::string(plain) +
                          "\" is cut to its " + std::to_string(length) + " characters"});
  cleaned.resize(length);
  return cleaned;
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

// Appends one CSV field: quoted when it holds a comma, a quote or a line
// break.
void AppendField(std::string& row, std::string_view field) {
  bool quoted = false;
  for (char c : field) quoted |= c == ',' || c == '"' || c == '\r' || c == '\n';
  if (!quoted) {
    row.append(field);
    return;
  }
  row += '"';
  for (char c : field) {
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

// The same into room for twice the field and its quotes at `out`; the
// end of what was written.
// A comma, a quote or a line break in the field: eight bytes at a time.
bool NeedsQuotes(std::string_view field) {
  constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
  auto has = [](std::uint64_t bytes, char c) {
    std::uint64_t diff = bytes ^ (kOnes * static_cast<unsigned char>(c));
    return (diff - kOnes) & ~diff & kHighs;
  };
  std::size_t at = 0;
  for (; at + 8 <= field.size(); at += 8) {
    std::uint64_t bytes;
    std::memcpy(&bytes, field.data() + at, sizeof bytes);
    if ((has(bytes, ',') | has(bytes, '"') | has(bytes, '\r') | has(bytes, '\n')) != 0) return true;
  }
  static constexpr auto kQuoted = [] {
    std::array<bool, 256> quoted{};
    for (unsigned char c : {',', '"', '\r', '\n'}) quoted[c] = true;
    return quoted;
  }();
  bool quoted = false;
  for (; at < field.size(); ++at) quoted |= kQuoted[static_cast<unsigned char>(field[at])];
  return quoted;
}

char* PutField(char* out, std::string_view field) {
  if (!NeedsQuotes(field)) {
    std::memcpy(out, field.data(), field.size());
    return out + field.size();
  }
  *out++ = '"';
  for (char c : field) {
    if (c == '"') *out++ = '"';
    *out++ = c;
  }
  *out++ = '"';
  return out;
}

}  // namespace

std::string IrisFileName(IrisForm form, std::size_t number) {
  return std::string(form == IrisForm::kNec ? "NEC-" : "MISC-") + std::to_string(number);
}

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t index = 0; index < fields.size(); ++index) {
    if (index > 0) row += ',';
    AppendField(row, fields[index]);
  }
  return row + "\r\n";
}

// The rows of one form type and the file they go to.
// A run of a row's columns: one whose value changes from row to row, or
// columns whose values are fixed, written once with their commas.
struct RowPart {
  std::size_t slot = KeySlots::kNone;  // kNone for the fixed text
  std::string fixed;
  bool last = false;                   // no comma after it
};

struct FormFiles {
  IrisForm form = IrisForm::kNec;
  std::string header;
  std::vector<RowPart> parts;
  std::vector<std::size_t> changing;  // the slots of the parts whose values change
  std::size_t fixed_bytes = 0;        // of the fixed parts
  std::size_t forms = 0;
  std::string file_name;           // of the file begun, empty when none is
  files::ByteSink* sink = nullptr;
};

class IrisWriter::Rows {
 public:
  Rows(const data::EmployerRecord& employer, const filing::Profile& profile, IrisSources sources,
       IrisFileSinks& files, WriterReport& report)
      : sources_(std::move(sources)),
        files_(files),
        report_(report),
        tables_{IrisColumnsFor(IrisForm::kNec, profile.taxYear), IrisColumnsFor(IrisForm::kMisc, profile.taxYear)},
        row_(tables_),
        payer_source_{sources_.employer_file_name, 1, nullptr, counting_},
        payer_state_(payer_source_, profile.payer.combinedFederalState),
        nec_(FormOf(IrisForm::kNec, tables_[0])),
        misc_(FormOf(IrisForm::kMisc, tables_[1])) {
    // The payer is the same on every form: its texts are noted once, as
    // the employer record's.
    row_["tax_year"] = std::to_string(profile.taxYear);
    PutPayer(row_, employer, profile, payer_source_);
    row_.Fix();
    Plan();
  }

  // The parts of each form's rows: the columns whose values are fixed, and
  // those no row has given a value yet (empty), written once; made again
  // when a column is given its first value.
  void Plan() {
    for (FormFiles* files : {&nec_, &misc_}) {
      files->parts = PartsOf(files == &nec_ ? tables_[0] : tables_[1]);
      files->fixed_bytes = 0;
      files->changing.clear();
      for (const RowPart& part : files->parts) {
        if (part.slot == KeySlots::kNone) {
          files->fixed_bytes += part.fixed.size();
        } else {
          files->changing.push_back(part.slot);
        }
      }
    }
  }

  // Makes the rows of a contractor and hands each to take(files, line)
  // only when no error was reported before nor for it; false on an error.
  template <typename Take>
  bool Make(const filing::Contractor1099s& forms, int record, Take take) {
    std::size_t errors = errors_;
    bool sound = errors_ == 0;
    RowSource source{sources_.contractor_file_name, record, &forms.recipient.name, counting_};
    PutRecipient(row_, forms.recipient, source);
    std::size_t parties = row_.Mark();
    if (forms.nec) {
      PutNec(row_, *forms.nec, payer_state_);
      if (sound && errors_ == errors) take(nec_, Line(nec_));
      row_.ResetTo(parties);
    }
    if (forms.misc) {
      PutMisc(row_, *forms.misc, payer_state_);
      if (sound && errors_ == errors) take(misc_, Line(misc_));
    }
    row_.ResetTo(0);
    return errors_ == errors;
  }

  // Puts the rows only when no error was reported before nor for them.
  bool Add(const filing::Contractor1099s& forms, int record) {
    return Make(forms, record, [this](FormFiles& files, std::string_view line) { PutLine(files, line); });
  }

  // The rows made ahead by an IrisRowMaker, put only when no error was
  // reported before.
  bool AddMade(const IrisMadeRows& made) {
    bool sound = errors_ == 0;
    if (sound && made.nec_row) PutLine(nec_, *made.nec_row);
    if (sound && made.misc_row) PutLine(misc_, *made.misc_row);
    if (made.error) ++errors_;
    return !made.error;
  }

  bool Sound() const { return errors_ == 0; }

  void Finish() {
    EndFile(nec_);
    EndFile(misc_);
  }

  std::size_t Forms(IrisForm form) const { return form == IrisForm::kNec ? nec_.forms : misc_.forms; }

 private:
  // Passes the report on, counting its errors.
  class Counting : public WriterReport {
   public:
    Counting(WriterReport& report, std::size_t& errors) : report_(report), errors_(errors) {}
    void Note(const TextNote& note) override { report_.Note(note); }
    void Error(const RecordError& error) override {
      ++errors_;
      report_.Error(error);
    }

   private:
    WriterReport& report_;
    std::size_t& errors_;
  };

  FormFiles FormOf(IrisForm form, std::span<const IrisColumn> columns) const {
    FormFiles files;
    files.form = form;
    std::vector<std::string> titles;
    for (const IrisColumn& column : columns) titles.emplace_back(column.title);
    files.header = CsvRow(titles);
    return files;
  }

  // The columns in parts, the fixed ones written once.
  std::vector<RowPart> PartsOf(std::span<const IrisColumn> columns) const {
    std::vector<RowPart> parts;
    std::vector<std::size_t> slots = row_.SlotsOf(columns);
    for (std::size_t index = 0; index < slots.size(); ++index) {
      bool last = index + 1 == slots.size();
      if (!row_.Fixed(slots[index]) && row_.EverGiven(slots[index])) {
        parts.push_back({slots[index], {}, last});
        continue;
      }
      if (parts.empty() || parts.back().slot != KeySlots::kNone) parts.push_back({});
      AppendField(parts.back().fixed, row_.At(slots[index]));
      if (!last) parts.back().fixed += ',';
      parts.back().last = last;
    }
    return parts;
  }

  // The row of the values given, in `files`' columns.
  std::string_view Line(FormFiles& files) {
    if (row_.NewlyGiven()) Plan();
    // Written in place into room enough for every field quoted.
    std::size_t room = files.fixed_bytes + 2;
    for (std::size_t slot : files.changing) room += 2 * row_.At(slot).size() + 3;
    if (line_.size() < room) line_.resize(room);
    char* begin = line_.data();
    char* out = begin;
    for (const RowPart& part : files.parts) {
      if (part.slot == KeySlots::kNone) {
        out = std::copy(part.fixed.begin(), part.fixed.end(), out);
        continue;
      }
      const std::string& field = row_.At(part.slot);
      if (!field.empty()) out = PutField(out, field);
      if (!part.last) *out++ = ',';
    }
    *out++ = '\r';
    *out++ = '\n';
    return std::string_view(begin, static_cast<std::size_t>(out - begin));
  }

  // Puts a row on the file of its form, begun when it is the first of the
  // file.
  void PutLine(FormFiles& files, std::string_view line) {
    if (files.forms % kIrisFormsPerFile == 0) {
      EndFile(files);
      files.file_name = IrisFileName(files.form, files.forms / kIrisFormsPerFile + 1);
      files.sink = &files_.Begin(files.file_name, files.form);
      files.sink->Put(files.header);
    }
    files.sink->Put(line);
    ++files.forms;
  }

  void EndFile(FormFiles& files) {
    if (files.sink == nullptr) return;
    std::size_t held = files.forms % kIrisFormsPerFile == 0 ? kIrisFormsPerFile : files.forms % kIrisFormsPerFile;
    files_.End(files.file_name, files.form, held);
    files.sink = nullptr;
  }

  IrisSources sources_;
  IrisFileSinks& files_;
  WriterReport& report_;
  std::size_t errors_ = 0;
  Counting counting_{report_, errors_};
  std::span<const IrisColumn> tables_[2];
  RowValues row_;
  RowSource payer_source_;
  PayerState payer_state_;
  FormFiles nec_, misc_;
  std::string line_;
};

IrisWriter::IrisWriter(const data::EmployerRecord& employer, const filing::Profile& profile, IrisSources sources,
                       IrisFileSinks& files, WriterReport& report)
    : rows_(std::make_unique<Rows>(employer, profile, std::move(sources), files, report)) {
  sound_ = rows_->Sound();
}

IrisWriter::~IrisWriter() = default;

bool IrisWriter::AddContractor(const filing::Contractor1099s& forms, int record) {
  bool added = rows_->Add(forms, record);
  sound_ = rows_->Sound();
  return added;
}

bool IrisWriter::AddMadeRows(const IrisMadeRows& made) {
  bool added = rows_->AddMade(made);
  sound_ = rows_->Sound();
  return added;
}

// Files that are never begun: the maker's rows are handed back.
class IrisRowMaker::NoFiles : public IrisFileSinks {
 public:
  files::ByteSink& Begin(const std::string&, IrisForm) override {
    throw std::logic_error("an IRIS row maker begins no file");
  }
  void End(const std::string&, IrisForm, std::size_t) override {}
};

IrisRowMaker::IrisRowMaker(const data::EmployerRecord& employer, const filing::Profile& profile, IrisSources sources,
                           WriterReport& report)
    : no_files_(std::make_unique<NoFiles>()),
      rows_(std::make_unique<IrisWriter::Rows>(employer, profile, std::move(sources), *no_files_, report)) {}

IrisRowMaker::~IrisRowMaker() = default;

IrisMadeRows IrisRowMaker::Make(const filing::Contractor1099s& forms, int record) {
  IrisMadeRows made;
  nec_row_.clear();
  misc_row_.clear();
  made.error = !rows_->Make(forms, record, [&](const FormFiles& files, std::string_view line) {
    if (files.form == IrisForm::kNec) {
      nec_row_ = line;
      made.nec_row = nec_row_;
    } else {
      misc_row_ = line;
      made.misc_row = misc_row_;
    }
  });
  return made;
}

void IrisWriter::Finish() {
  if (sound_) rows_->Finish();
}

std::size_t IrisWriter::Forms(IrisForm form) const { return rows_->Forms(form); }

namespace {

// The files in memory, in the order they end.
class KeptFiles : public IrisFileSinks {
 public:
  explicit KeptFiles(std::vector<IrisFile>& files) : files_(files) {}
  files::ByteSink& Begin(const std::string& name, IrisForm form) override {
    IrisFile& file = form == IrisForm::kNec ? nec_ : misc_;
    file = {name, form, 0, {}};
    sink_[form == IrisForm::kNec ? 0 : 1].emplace(file.bytes);
    return *sink_[form == IrisForm::kNec ? 0 : 1];
  }
  void End(const std::string&, IrisForm form, std::size_t forms) override {
    IrisFile& file = form == IrisForm::kNec ? nec_ : misc_;
    file.forms = forms;
    (form == IrisForm::kNec ? nec_files_ : misc_files_).push_back(std::move(file));
  }
  // NEC files first, as the command lists them.
  void Gather() {
    for (IrisFile& file : nec_files_) files_.push_back(std::move(file));
    for (IrisFile& file : misc_files_) files_.push_back(std::move(file));
  }

 private:
  std::vector<IrisFile>& files_;
  IrisFile nec_, misc_;
  std::optional<files::StringSink> sink_[2];
  std::vector<IrisFile> nec_files_, misc_files_;
};

}  // namespace

IrisOutput WriteIris(const filing::FileSet& set, const filing::Profile& profile) {
  IrisOutput output;
  if (!set.employer) return output;
  KeptReport report;
  KeptFiles files(output.files);
  IrisWriter writer(*set.employer, profile, {set.employerFileName, set.contractorFileName}, files, report);
  int record = 0;
  for (const data::ContractorRecord& contractor : set.contractors) {
    writer.AddContractor(filing::MapContractor(contractor, *set.employer), ++record);
  }
  writer.Finish();
  output.notes = std::move(report.notes);
  output.errors = std::move(report.errors);
  if (writer.Sound()) files.Gather();
  return output;
}

}  // namespace efile
