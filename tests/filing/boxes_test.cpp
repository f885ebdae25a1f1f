#include <gtest/gtest.h>

#include "filing/forms_1099.h"
#include "filing/plain_letters.h"
#include "filing/record_text.h"
#include "filing/w2_boxes.h"
#include "tests/support/file_set_writer.h"

namespace {

using testing_support::Amount;

TEST(W2Boxes, EveryFieldLandsInItsBox) {
  data::EmployeeRecord e = testing_support::SampleEmployee();
  e.MiddleInitial.Assign("Q");
  e.ZipExt.Assign("1234");
  e.SocialSecurityTips = Amount(7.07);
  e.AllocatedTips = Amount(8.08);
  e.DependentCareBenefits = Amount(10.10);
  e.NonqualifiedPlans = Amount(11.11);
  e.GroupTermLife = Amount(12.03);
  e.Plan401k = Amount(12.04);
  e.BenefitsIncludedInWages = Amount(14.01);
  e.LocalWages = Amount(18.18);
  e.LocalIncomeTax = Amount(19.19);
  e.LocalityName.Assign("SPFLD ");
  e.StatutoryEmployee.Assign("X");
  e.PensionPlan.Assign("X");
  e.AdvanceEicPayment = Amount(1.5);
  filing::W2Boxes w2 = filing::MapEmployee(e, testing_support::SampleEmployer());
  EXPECT_EQ(w2.Ssn(), "123456789");
  EXPECT_EQ(w2.SsnWithHyphens(), "123-45-6789");
  EXPECT_EQ(w2.firstName + "|" + w2.middleInitial + "|" + w2.lastName, "JANE|Q|DOE");
  EXPECT_EQ(w2.street + "|" + w2.city + "|" + w2.state + "|" + w2.zip + "|" + w2.zipExt,
            "12 ELM ST|SPRINGFIELD|IL|62704|1234");
  EXPECT_EQ(w2.box1Wages, 50000'00);
  EXPECT_EQ(w2.box2FederalIncomeTax, 5000'00);
  EXPECT_EQ(w2.box3SocialSecurityWages, 50000'00);
  EXPECT_EQ(w2.box4SocialSecurityTax, 3100'00);
  EXPECT_EQ(w2.box5MedicareWages, 50000'00);
  EXPECT_EQ(w2.box6MedicareTax, 725'00);
  EXPECT_EQ(w2.box7SocialSecurityTips, 707);
  EXPECT_EQ(w2.box8AllocatedTips, 808);
  EXPECT_EQ(w2.box10DependentCare, 1010);
  EXPECT_EQ(w2.box11NonqualifiedPlans, 1111);
  EXPECT_EQ(w2.box12C, 1203);
  EXPECT_EQ(w2.box12D, 1204);
  EXPECT_TRUE(w2.box13StatutoryEmployee);
  EXPECT_TRUE(w2.box13RetirementPlan);
  EXPECT_FALSE(w2.box13ThirdPartySickPay);
  EXPECT_EQ(w2.box14aBenefits, 1401);
  EXPECT_EQ(w2.box15State + "|" + w2.box15EmployerStateId, "IL|IL-998877");
  EXPECT_EQ(w2.box16StateWages, 50000'00);
  EXPECT_EQ(w2.box17StateIncomeTax, 2475'00);
  EXPECT_EQ(w2.box18LocalWages, 1818);
  EXPECT_EQ(w2.box19LocalIncomeTax, 1919);
  EXPECT_EQ(w2.box20LocalityName, "SPFLD");
  EXPECT_EQ(w2.advanceEicPayment, 150);
  EXPECT_EQ(filing::EmployeeDisplayName(e), "DOE, JANE");
}

// Which 1099s a contractor gets, and where the shared boxes go.
TEST(Forms1099, NecMiscOrBoth) {
  const struct {
    const char* what;
    double nonemployee, rents, federalTax;
    bool directSales;
    bool nec, misc;
  } kCases[] = {
      {"compensation only", 5000, 0, 0, false, true, false},
      {"rents only", 0, 900, 0, false, false, true},
      {"both", 5000, 900, 0, false, true, true},
      {"federal tax alone", 0, 0, 50, false, false, true},
      {"direct sales alone", 0, 0, 0, true, false, true},
      {"direct sales with compensation", 5000, 0, 0, true, true, false},
      {"nothing", 0, 0, 0, false, false, false},
      {"less than a half cent", 0.004, 0, 0, false, false, false},
  };
  for (const auto& c : kCases) {
    data::ContractorRecord r = testing_support::SampleContractor();
    r.NonemployeeCompensation = Amount(c.nonemployee);
    r.Rents = Amount(c.rents);
    r.FederalIncomeTaxWithheld = Amount(c.federalTax);
    if (c.directSales) r.DirectSales.Assign("X");
    filing::Contractor1099s forms = filing::MapContractor(r, testing_support::SampleEmployer());
    EXPECT_EQ(forms.nec.has_value(), c.nec) << c.what;
    EXPECT_EQ(forms.misc.has_value(), c.misc) << c.what;
    if (forms.nec) {
      EXPECT_EQ(forms.nec->box2DirectSales, c.directSales) << c.what;
    } else if (forms.misc) {
      EXPECT_EQ(forms.misc->box7DirectSales, c.directSales) << c.what;
      EXPECT_EQ(forms.misc->box4FederalIncomeTax, filing::ToCents(Amount(c.federalTax))) << c.what;
    }
  }
}

TEST(Forms1099, TaxesGoToTheNecWhenThereIsOne) {
  data::ContractorRecord r = testing_support::SampleContractor();
  r.Rents = Amount(100);
  r.Royalties = Amount(2);
  r.PrizesAwards = Amount(3);
  r.FishingBoatProceeds = Amount(5);
  r.MedicalHealthPayments = Amount(6);
  r.SubstitutePayments = Amount(8);
  r.CropInsuranceProceeds = Amount(9);
  r.FederalIncomeTaxWithheld = Amount(40);
  r.StateIncomeTaxWithheld = Amount(16);
  filing::Contractor1099s forms = filing::MapContractor(r, testing_support::SampleEmployer());
  ASSERT_TRUE(forms.nec && forms.misc);
  EXPECT_EQ(forms.nec->box1NonemployeeCompensation, 5000'00);
  EXPECT_EQ(forms.nec->box4FederalIncomeTax, 40'00);
  EXPECT_EQ(forms.nec->box5StateTax, 16'00);
  EXPECT_EQ(forms.nec->box6State + "|" + forms.nec->box6PayerStateNumber, "IL|IL-998877");
  const filing::Form1099Misc& m = *forms.misc;
  EXPECT_EQ(m.box1Rents + m.box2Royalties + m.box3OtherIncome + m.box5FishingBoatProceeds, 110'00);
  EXPECT_EQ(m.box6MedicalHealthPayments + m.box8SubstitutePayments + m.box9CropInsurance, 23'00);
  EXPECT_EQ(m.box4FederalIncomeTax + m.box16StateTax, 0);
  EXPECT_EQ(m.box17State, "");
}

TEST(Forms1099, RecipientNameAndType) {
  const struct {
    const char* id;
    const char* name;
    bool individual;
    const char* first;
    const char* last;
  } kCases[] = {
      {"234-56-7890", "MARY ANN  JONES ", true, "MARY ANN", "JONES"},
      {"234-56-7890", "CHER", true, "", "CHER"},
      // CP437 E-acute and i-acute, as UTF-8 in both names.
      {"234-56-7890", "JOS\x90 GARC\xA1" "A", true, "JOS\xC3\x89", "GARC\xC3\xAD" "A"},
      {"12-3456789", "JONES PLUMBING LLC", false, "", ""},
      {"123456789", "JONES PLUMBING LLC", false, "", ""},
  };
  for (const auto& c : kCases) {
    data::ContractorRecord r = testing_support::SampleContractor();
    r.ContractorId.Assign(c.id);
    r.ContractorName.Assign(c.name);
    filing::Recipient1099 recipient = filing::MapContractor(r, testing_support::SampleEmployer()).recipient;
    EXPECT_EQ(recipient.individual, c.individual) << c.name;
    EXPECT_EQ(recipient.firstName, c.first) << c.name;
    EXPECT_EQ(recipient.lastName, c.last) << c.name;
  }
}

TEST(RecordText, Cp437AsUtf8WithoutSurroundingBlanks) {
  EXPECT_EQ(filing::TextFromBytes("  O'BRIEN  "), "O'BRIEN");
  EXPECT_EQ(filing::TextFromBytes("   "), "");
  EXPECT_EQ(filing::TextFromBytes("M\x81LLER"), "M\xC3\xBCLLER");  // u with diaeresis
  EXPECT_EQ(filing::CharacterCount("M\xC3\xBCLLER"), 6u);
}

// A record's text read in whole words of its field gives what the text's
// bytes give one by one, whatever the field's width, the text's length,
// the blanks around it, a byte that is no printable ASCII anywhere in it
// and what the field holds past the text.
template <std::size_t N>
void ExpectWordsReadAsBytes() {
  for (std::size_t length = 0; length <= N; ++length) {
    for (int variant = 0; variant < 4; ++variant) {
      data::CountedString<N> text;
      std::fill(text.chars.begin(), text.chars.end(), variant % 2 == 0 ? '\x00' : '\xFF');  // past the text
      std::string bytes(length, 'A');
      if (variant >= 2 && length > 0) bytes.front() = ' ';
      if (variant == 3 && length > 1) bytes.back() = ' ';
      for (std::size_t bad = 0; bad <= length; ++bad) {
        std::string given = bytes;
        if (bad < length) given[bad] = bad % 3 == 0 ? '\x1F' : (bad % 3 == 1 ? '\x7F' : '\x82');
        text.Assign(given);
        std::string expected = filing::TextFromBytes(text.View()), assigned = "old";
        filing::AssignRecordText(assigned, text);
        filing::StoredText stored(text);
        SCOPED_TRACE("N " + std::to_string(N) + " length " + std::to_string(length) + " bad " + std::to_string(bad));
        EXPECT_EQ(assigned, expected);
        EXPECT_EQ(stored.View(), expected);
        EXPECT_EQ(stored.Plain(), filing::IsPlainAscii(expected));
      }
    }
  }
}

TEST(RecordText, WordsOfTheFieldReadAsItsBytes) {
  ExpectWordsReadAsBytes<1>();
  ExpectWordsReadAsBytes<3>();
  ExpectWordsReadAsBytes<5>();
  ExpectWordsReadAsBytes<8>();
  ExpectWordsReadAsBytes<12>();
  ExpectWordsReadAsBytes<15>();
  ExpectWordsReadAsBytes<30>();
}

}  // namespace
