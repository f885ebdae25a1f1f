#pragma once
// The one pass of `yearend pdf` over a file set, the check every writing
// command runs (check_first.h): the employer record, then each employee in
// file order, then each contractor who gets a 1099 in file order (the
// records read in blocks, one at a time), each record checked as it is
// read and its findings written at once, but for the warnings of how an
// electronic filing writes a text, then the repeated SSNs and TINs. While
// no record has an error, each recipient's copies go to the destination;
// after an error the pass goes on checking, every error said, and draws
// nothing more. A file it reads that cannot be read, or a set without any
// file, ends the command (exit 2).

#include <functional>
#include <iosfwd>
#include <string>

#include "commands/refusal_line.h"
#include "filing/forms_1099.h"
#include "filing/profile.h"
#include "filing/tax_year.h"
#include "filing/w2_boxes.h"
#include "pdf/copy_values.h"
#include "pdf/form_values.h"

namespace commands {

struct CopySelection {
  bool employees = true;
  bool contractors = true;
};

// Where each recipient's copies go, record by record.
class CopiesDestination {
 public:
  virtual ~CopiesDestination() = default;
  virtual void Employee(int record, const filing::W2Boxes& boxes, const pdf::FormValues& w2) = 0;
  // `nec` and `misc` are null for a form the contractor does not get.
  virtual void Contractor(int record, const filing::Contractor1099s& forms, const pdf::FormValues* nec,
                          const pdf::FormValues* misc) = 0;
};

struct CopiesPassInputs {
  std::string fileSetName;
  CopySelection selection;
  const filing::TaxYear* taxYear = nullptr;
  filing::Profile profile;
  pdf::CopyOptions options;  // its payer_phone comes from payerPhone
  // The payer's telephone for the 1099 copies, asked for when the first
  // contractor with a 1099 is read; it ends the command when the profile
  // lacks it.
  std::function<std::string()> payerPhone;
  // Each copy goes out under a password made of the recipient's SSN or
  // TIN and ZIP code: a recipient without them is an error.
  bool needsPassword = false;
};

struct CopiesPassResult {
  int w2Pages = 0;
  int necPages = 0;
  int miscPages = 0;
  ErrorTally errors;
  int Pages() const { return w2Pages + necPages + miscPages; }
};

// Runs the pass, findings on `messages` one a line; `destination` null
// checks only. The pages are counted whether drawn or not.
CopiesPassResult RunCopiesPass(const CopiesPassInputs& inputs, std::ostream& messages,
                               CopiesDestination* destination);

// "0417" and "62704" of a recipient: the last four digits of its SSN or
// TIN and the five digits of its ZIP code; empty when either is missing.
std::string CopyPassword(const std::string& tin, const std::string& zip);

}  // namespace commands
