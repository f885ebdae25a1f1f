#include "pdf/recipient_copies.h"

#include "filing/forms_1099.h"
#include "filing/w2_boxes.h"
#include "pdf/copies_writer.h"

namespace pdf {

CopiesPdf RecipientCopies(const filing::FileSet& set, const CopySelection& selection, const CopyOptions& options) {
  const data::EmployerRecord& employer = set.employer.value();
  CopiesWriter writer(options.tax_year);
  CopiesPdf copies;
  if (selection.employees) {
    for (const data::EmployeeRecord& employee : set.employees) {
      writer.AddPage(PageKind::kW2, W2Values(filing::MapEmployee(employee, employer), employer, options));
      ++copies.w2_pages;
    }
  }
  if (selection.contractors) {
    for (const data::ContractorRecord& contractor : set.contractors) {
      filing::Contractor1099s forms = filing::MapContractor(contractor, employer);
      if (forms.nec) {
        writer.AddPage(PageKind::kNec, NecValues(forms, employer, options));
        ++copies.nec_pages;
      }
      if (forms.misc) {
        writer.AddPage(PageKind::kMisc, MiscValues(forms, employer, options));
        ++copies.misc_pages;
      }
    }
  }
  copies.bytes = writer.Finish();
  return copies;
}

}  // namespace pdf
