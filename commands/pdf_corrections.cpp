#include "commands/pdf_corrections.h"

#include <iostream>

#include "commands/whole_set_check.h"
#include "commands/command_output.h"
#include "commands/command_line.h"
#include "commands/command_output.h"
#include "commands/filed_inputs.h"
#include "filed/correction_files.h"
#include "filed/corrections_1099.h"
#include "files/record_file.h"
#include "pdf/copies_writer.h"
#include "pdf/w2c_values.h"

namespace commands {

namespace {

// "(217) 555-0100" for ten digits, else as given.
std::string PhoneText(const std::string& digits) {
  if (digits.size() != 10) return digits;
  return "(" + digits.substr(0, 3) + ") " + digits.substr(3, 3) + "-" + digits.substr(6);
}

// The pages of a document, drawn once every one is known (none: no file).
struct Page {
  pdf::PageKind kind;
  pdf::FormValues values;
};

void WritePdf(const std::string& name, const std::string& output, int tax_year, const std::vector<Page>& pages,
              const std::string& what) {
  std::unique_ptr<files::OutputFile> sink = OpenOutput(name, output);
  pdf::CopiesWriter writer(tax_year, *sink, files::DirectoryPart(sink->Target()));
  for (const Page& page : pages) writer.AddPage(page.kind, page.values);
  writer.Finish();
  sink->Commit();
  std::cout << "wrote " << output << ": " << pages.size() << (pages.size() == 1 ? " page" : " pages") << " (" << what
            << ")\n";
}

}  // namespace

int DrawW2cCopies(const CorrectionCopiesRequest& request) {
  std::vector<filed::Entry> entries = EntriesOf(request.name);
  CheckedSet checked = CheckWholeSet(request.name, filing::kPdfProfileKeys, CheckedRecords::kEmployees, std::cerr,
                                     CheckedFor::kPaperCopies);
  if (!checked.errors.empty()) {
    std::cerr << RefusalLine(checked.errors, "the W-2c copies") << '\n';
    return kExitDataErrors;
  }
  filed::HeldW2s held = HeldOf(request.name, entries);
  if (held.efw2 == nullptr) {
    std::cerr << filed::FiledFolderName(request.name) << ": error: no efw2 entry yet: nothing filed to correct; "
              << "nothing written\n";
    return kExitDataErrors;
  }
  filed::W2cPlan plan = filed::PlanW2c(held.held, checked.set.employees, filed::ContextNow(checked.set, checked.profile));
  for (const std::string& error : plan.errors) std::cerr << error << '\n';
  if (!plan.errors.empty()) return kExitDataErrors;
  pdf::CopyOptions options{checked.profile.taxYear, request.full_tin, ""};
  std::vector<Page> pages;
  int forms = 0;
  for (const filed::W2cItem& item : plan.items) {
    if (item.kind != filed::W2cKind::kRcw && item.kind != filed::W2cKind::kFiledInError &&
        item.kind != filed::W2cKind::kCopiesOnly) {
      continue;
    }
    pdf::FormValues values = pdf::W2cValues(item.previous, item.correct, *checked.set.employer, options);
    for (pdf::PageKind kind : {pdf::PageKind::kW2cB, pdf::PageKind::kW2cC, pdf::PageKind::kW2c2}) {
      pages.push_back({kind, values});
    }
    ++forms;
  }
  if (forms == 0) {
    std::cout << "nothing to correct: every W-2 is as the SSA holds it; nothing written\n";
    return kExitDone;
  }
  WritePdf(request.name, request.output, checked.profile.taxYear, pages,
           std::to_string(forms) + (forms == 1 ? " Form W-2c" : " Forms W-2c") + ", Copies B, C and 2");
  return kExitDone;
}

int DrawCorrected1099Copies(const CorrectionCopiesRequest& request) {
  std::vector<filed::Entry> entries = EntriesOf(request.name);
  const filed::Entry* iris = nullptr;
  for (const filed::Entry& entry : entries) {
    if (entry.note.kind == filed::EntryKind::kIris) iris = &entry;
  }
  if (iris == nullptr) {
    std::cerr << filed::FiledFolderName(request.name) << ": error: no iris entry yet: nothing filed to correct; "
              << "nothing written\n";
    return kExitDataErrors;
  }
  CheckedSet checked =
      CheckWholeSet(request.name, filing::kPdf1099ProfileKeys, CheckedRecords::kContractors, std::cerr,
                    CheckedFor::kPaperCopies);
  if (!checked.errors.empty()) {
    std::cerr << RefusalLine(checked.errors, "the corrected copies") << '\n';
    return kExitDataErrors;
  }
  filed::EntryRecords filed_records;
  try {
    filed_records = filed::RecordsOf(request.name, *iris);
  } catch (const filed::EntryFailure& failure) {
    throw CommandFailure(failure.what());
  }
  filed::Corrections1099 corrections = filed::CompareContractors(filed_records.set, checked.set);
  const data::EmployerRecord& employer = *checked.set.employer;
  pdf::CopyOptions options{checked.profile.taxYear, request.full_tin, PhoneText(checked.profile.employer.phone)};
  std::vector<Page> pages;
  for (const filed::CorrectedForm& form : corrections.corrected) {
    bool nec = form.form == filed::Form1099::kNec;
    pdf::FormValues values = nec ? pdf::NecValues(form.values, employer, options)
                                 : pdf::MiscValues(form.values, employer, options);
    values.push_back({"corrected", "X"});
    for (const std::string& box : form.zero_boxes) values.push_back({box, "0.00"});
    pages.push_back({nec ? pdf::PageKind::kNecCorrected : pdf::PageKind::kMiscCorrected, std::move(values)});
  }
  for (const filed::NewOriginal& original : corrections.originals) {
    filing::Contractor1099s forms = filing::MapContractor(original.contractor, employer);
    bool nec = original.form == filed::Form1099::kNec;
    pages.push_back({nec ? pdf::PageKind::kNec : pdf::PageKind::kMisc,
                     nec ? pdf::NecValues(forms, employer, options) : pdf::MiscValues(forms, employer, options)});
  }
  if (pages.empty()) {
    std::cout << "nothing to correct: every 1099 is as filed in " << iris->folder << "; nothing written\n";
    return kExitDone;
  }
  WritePdf(request.name, request.output, checked.profile.taxYear, pages,
           std::to_string(corrections.corrected.size()) + " CORRECTED, " + std::to_string(corrections.originals.size()) +
               " new original");
  return kExitDone;
}

}  // namespace commands
