#include "filed/corrections_1099.h"

#include <functional>
#include <optional>

#include "efile/iris_writer.h"
#include "filed/w2_pairing.h"
#include "filing/money.h"
#include "filing/record_text.h"
#include "filing/tin.h"

namespace filed {

namespace {

using filing::Contractor1099s;

// One box of a form, as text the worksheet shows.
struct BoxOfForm {
  const char* box;
  std::function<std::string(const Contractor1099s&)> value;
};

std::string Money(filing::Cents cents) { return filing::CentsText(cents); }
std::string Check(bool set) { return set ? "X" : ""; }

const std::vector<BoxOfForm>& NecBoxes() {
  static const std::vector<BoxOfForm> boxes{
      {"1", [](const Contractor1099s& f) { return Money(f.nec->box1NonemployeeCompensation); }},
      {"2", [](const Contractor1099s& f) { return Check(f.nec->box2DirectSales); }},
      {"4", [](const Contractor1099s& f) { return Money(f.nec->box4FederalIncomeTax); }},
      {"5", [](const Contractor1099s& f) { return Money(f.nec->box5StateTax); }},
      {"6", [](const Contractor1099s& f) { return f.nec->box6State + " " + f.nec->box6PayerStateNumber; }},
  };
  return boxes;
}

const std::vector<BoxOfForm>& MiscBoxes() {
  static const std::vector<BoxOfForm> boxes{
      {"1", [](const Contractor1099s& f) { return Money(f.misc->box1Rents); }},
      {"2", [](const Contractor1099s& f) { return Money(f.misc->box2Royalties); }},
      {"3", [](const Contractor1099s& f) { return Money(f.misc->box3OtherIncome); }},
      {"4", [](const Contractor1099s& f) { return Money(f.misc->box4FederalIncomeTax); }},
      {"5", [](const Contractor1099s& f) { return Money(f.misc->box5FishingBoatProceeds); }},
      {"6", [](const Contractor1099s& f) { return Money(f.misc->box6MedicalHealthPayments); }},
      {"7", [](const Contractor1099s& f) { return Check(f.misc->box7DirectSales); }},
      {"8", [](const Contractor1099s& f) { return Money(f.misc->box8SubstitutePayments); }},
      {"9", [](const Contractor1099s& f) { return Money(f.misc->box9CropInsurance); }},
      {"16", [](const Contractor1099s& f) { return Money(f.misc->box16StateTax); }},
      {"17", [](const Contractor1099s& f) { return f.misc->box17State + " " + f.misc->box17PayerStateNumber; }},
  };
  return boxes;
}

const std::vector<BoxOfForm>& BoxesOf(Form1099 form) { return form == Form1099::kNec ? NecBoxes() : MiscBoxes(); }

bool Has(const Contractor1099s& forms, Form1099 form) {
  return form == Form1099::kNec ? forms.nec.has_value() : forms.misc.has_value();
}

std::string AddressOf(const filing::Recipient1099& r) {
  return r.street + ", " + r.city + ", " + r.state + " " + r.zip;
}

// The forms with every amount zero and every mark cleared, the recipient
// and the payer's state kept.
Contractor1099s Zeroed(const Contractor1099s& forms) {
  Contractor1099s zero;
  zero.recipient = forms.recipient;
  if (forms.nec) {
    zero.nec = filing::Form1099Nec{};
    zero.nec->box6State = forms.nec->box6State;
    zero.nec->box6PayerStateNumber = forms.nec->box6PayerStateNumber;
  }
  if (forms.misc) {
    zero.misc = filing::Form1099Misc{};
    zero.misc->box17State = forms.misc->box17State;
    zero.misc->box17PayerStateNumber = forms.misc->box17PayerStateNumber;
  }
  return zero;
}

class Comparison {
 public:
  explicit Comparison(Corrections1099& out) : out_(out) {}

  // Every box of the filed form to zero, in one step or the first of two.
  void ToZero(const Contractor1099s& filed, Form1099 form, bool two_steps, const char* box, std::string correct) {
    const Contractor1099s zero = Zeroed(filed);
    if (box != nullptr) Line(filed, form, box, std::string(FormName(form)), std::move(correct), two_steps);
    std::vector<std::string> zero_boxes;
    for (const BoxOfForm& each : BoxesOf(form)) {
      std::string was = each.value(filed), is = each.value(zero);
      if (was == is) continue;
      Line(filed, form, each.box, was, is, two_steps);
      if (is == "0.00") zero_boxes.push_back(each.box);
    }
    out_.corrected.push_back({form, zero, std::move(zero_boxes)});
  }

  // One form both filed and now: each changed box, the name and address.
  void Boxes(const Contractor1099s& filed, const Contractor1099s& now, Form1099 form) {
    std::size_t before = out_.lines.size();
    for (const BoxOfForm& each : BoxesOf(form)) {
      std::string was = each.value(filed), is = each.value(now);
      if (was != is) Line(filed, form, each.box, was, is, false);
    }
    if (filed.recipient.name != now.recipient.name) Line(filed, form, "name", filed.recipient.name, now.recipient.name, false);
    std::string was = AddressOf(filed.recipient), is = AddressOf(now.recipient);
    if (was != is) Line(filed, form, "address", was, is, false);
    if (out_.lines.size() != before) out_.corrected.push_back({form, now, {}});
  }

  void Original(Form1099 form, const data::ContractorRecord& contractor, int record) {
    out_.originals.push_back({form, contractor, record});
  }

 private:
  void Line(const Contractor1099s& filed, Form1099 form, std::string box, std::string was, std::string is,
            bool two_steps) {
    out_.lines.push_back({form, filed.recipient.tin, filed.recipient.name, std::move(box), std::move(was), std::move(is),
                          two_steps});
  }
  Corrections1099& out_;
};

PairingKey KeyOf(const data::ContractorRecord& contractor, int record) {
  return {filing::TinDigits(filing::RecordText(contractor.ContractorId)), record};
}

}  // namespace

std::string_view FormName(Form1099 form) { return form == Form1099::kNec ? "1099-NEC" : "1099-MISC"; }

Corrections1099 CompareContractors(const filing::FileSet& filed, const filing::FileSet& now) {
  Corrections1099 out;
  Comparison compare(out);
  std::vector<PairingKey> held, current;
  for (std::size_t index = 0; index < filed.contractors.size(); ++index) {
    held.push_back(KeyOf(filed.contractors[index], static_cast<int>(index + 1)));
  }
  for (std::size_t index = 0; index < now.contractors.size(); ++index) {
    current.push_back(KeyOf(now.contractors[index], static_cast<int>(index + 1)));
  }
  for (const EmployeePair& pair : PairEmployees(held, current)) {
    std::optional<Contractor1099s> was, is;
    if (pair.held >= 0) was = filing::MapContractor(filed.contractors[static_cast<std::size_t>(pair.held)], *filed.employer);
    if (pair.current >= 0) is = filing::MapContractor(now.contractors[static_cast<std::size_t>(pair.current)], *now.employer);
    for (Form1099 form : {Form1099::kNec, Form1099::kMisc}) {
      bool filed_form = was && Has(*was, form);
      bool form_now = is && Has(*is, form);
      if (!filed_form) {
        if (form_now) compare.Original(form, now.contractors[static_cast<std::size_t>(pair.current)], pair.current + 1);
        continue;
      }
      if (!is) {
        compare.ToZero(*was, form, false, nullptr, {});
      } else if (pair.ssn_corrected || was->recipient.tin != is->recipient.tin) {
        // A corrected TIN, or the same digits as another kind of number.
        compare.ToZero(*was, form, true, nullptr, {});
        out.lines.push_back({form, was->recipient.tin, was->recipient.name, "TIN", was->recipient.tin, is->recipient.tin, true});
        if (form_now) compare.Original(form, now.contractors[static_cast<std::size_t>(pair.current)], pair.current + 1);
      } else if (!form_now) {
        // Filed as the wrong type when the contractor now has the other
        // form it did not have; otherwise filed in error.
        Form1099 other = form == Form1099::kNec ? Form1099::kMisc : Form1099::kNec;
        bool wrong_type = Has(*is, other) && !Has(*was, other);
        compare.ToZero(*was, form, wrong_type, wrong_type ? "form type" : nullptr,
                       wrong_type ? std::string(FormName(other)) : std::string());
      } else {
        compare.Boxes(*was, *is, form);
      }
    }
  }
  return out;
}

std::string WorksheetCsv(const Corrections1099& corrections) {
  std::string csv = efile::CsvRow({"Form", "Recipient TIN", "Recipient name", "Box", "Filed", "Correct", "Correction"});
  for (const CorrectionLine& line : corrections.lines) {
    csv += efile::CsvRow({std::string(FormName(line.form)), line.tin, line.name, line.box, line.filed, line.correct,
                          line.two_steps ? "two steps" : "one step"});
  }
  return csv;
}

}  // namespace filed
