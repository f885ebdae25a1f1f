#include "filing/form941_comparison.h"


namespace filing {

namespace {

struct Pair {
  const char* label;    // the table's 941 line: "2", "5a+5b"
  const char* line;     // the same for the warning: "line 2", "lines 5a and 5b"
  const char* caption;  // short, for the table
  const char* box;      // of the W-3
  const char* what;     // for the warning
  Cents form941;        // the year's figure of the 941s
  Cents w3;
  bool tax;
};

std::string Padded(std::string text, std::size_t width, bool right) {
  if (text.size() >= width) return text;
  std::string pad(width - text.size(), ' ');
  return right ? pad + text : text + pad;
}

std::string Row(const Pair& pair) {
  return "  " + Padded(pair.label, 7, false) + Padded(pair.caption, 26, false) +
         Padded(CentsText(pair.form941), 12, true) + "  " + Padded(pair.box, 4, false) +
         Padded(CentsText(pair.w3), 12, true) + Padded(CentsText(pair.w3 - pair.form941), 14, true) + "\n";
}

Cents Magnitude(Cents amount) { return amount < 0 ? -amount : amount; }

void Compare(const Pair& pair, Cents taxTolerance, RecordFindings& findings) {
  Cents difference = pair.w3 - pair.form941;
  if (difference == 0 || (pair.tax && Magnitude(difference) <= taxTolerance)) return;
  bool more = difference > 0;
  std::string problem = std::string(pair.what) + ": " + CentsText(pair.w3) + " on the W-2s, " +
                        CentsText(Magnitude(difference)) + (more ? " more" : " less") + " than the " +
                        CentsText(pair.form941) + " of " + pair.line + " on the 941s";
  if (pair.tax) problem += ", beyond the " + CentsText(taxTolerance) + " that fractions of cents explain";
  problem += more ? "; the IRS writes when the W-2s are more than the 941s"
                  : "; the SSA writes when the W-2s are less than the 941s";
  findings.Warning(pair.box, problem);
}

}  // namespace

Form941Comparison Compare941(const W3Totals& w3, const Form941& f, const TaxYear& taxYear,
                             const std::string& profileFileName) {
  Cents socialSecurityBase = f.line5a.Year() + f.line5b.Year();
  const Pair pairs[] = {
      {"2", "line 2", "wages, tips, other comp.", "1", "wages, tips, other compensation", f.line2.Year(), w3.box1, false},
      {"3", "line 3", "federal income tax", "2", "federal income tax withheld", f.line3.Year(), w3.box2, true},
      {"5a", "line 5a", "social security wages", "3", "social security wages", f.line5a.Year(), w3.box3, false},
      {"5b", "line 5b", "social security tips", "7", "social security tips", f.line5b.Year(), w3.box7, false},
      {"5c", "line 5c", "Medicare wages and tips", "5", "Medicare wages and tips", f.line5c.Year(), w3.box5, false},
      {"5a+5b", "lines 5a and 5b", "half of 12.4%", "4", "social security tax withheld",
       PercentOf(socialSecurityBase, taxYear.socialSecurityRateBasisPoints), w3.box4, true},
      {"5c+5d", "lines 5c and 5d", "half of 2.9%, 0.9% of 5d", "6", "Medicare tax withheld",
       PercentOf(f.line5c.Year(), taxYear.medicareRateBasisPoints) +
           PercentOf(f.line5d.Year(), taxYear.additionalMedicareRateBasisPoints),
       w3.box6, true},
  };
  Cents fractions = Magnitude(f.line7.Year());
  Cents taxTolerance = fractions + w3.forms;  // a cent a W-2
  bool annual = f.line2.periods == 1;

  Form941Comparison comparison;
  comparison.table = std::string(annual ? "Form 944 against the W-3 (" : "941s against the W-3 (the four quarters of ") +
                     profileFileName + " [form941]" + (annual ? ")" : " added)") + ":\n";
  comparison.table += "  941 line                                941s  box          W-3    W-3 - 941s\n";
  RecordFindings findings(comparison.findings, profileFileName, 0, "");
  for (const Pair& pair : pairs) {
    comparison.table += Row(pair);
    Compare(pair, taxTolerance, findings);
  }
  comparison.table += "  a tax may differ by " + CentsText(taxTolerance) + ": line 7's fractions of cents " +
                      CentsText(f.line7.Year()) + " and a cent for each of " + std::to_string(w3.forms) +
                      (w3.forms == 1 ? " W-2\n" : " W-2s\n");
  return comparison;
}

}  // namespace filing
