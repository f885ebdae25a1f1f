#include "filed/new_originals.h"

namespace filed {

efile::IrisOutput NewOriginalFiles(const Corrections1099& corrections, const filing::FileSet& now,
                                   const filing::Profile& profile) {
  efile::IrisOutput out;
  for (Form1099 form : {Form1099::kNec, Form1099::kMisc}) {
    std::vector<data::ContractorRecord> contractors;
    for (const NewOriginal& original : corrections.originals) {
      if (original.form == form) contractors.push_back(original.contractor);
    }
    if (contractors.empty()) continue;
    efile::IrisOutput written =
        efile::WriteIris(filing::FileSetOf(now.name, now.employer, {}, std::move(contractors)), profile);
    out.notes.insert(out.notes.end(), written.notes.begin(), written.notes.end());
    out.errors.insert(out.errors.end(), written.errors.begin(), written.errors.end());
    efile::IrisForm wanted = form == Form1099::kNec ? efile::IrisForm::kNec : efile::IrisForm::kMisc;
    for (efile::IrisFile& file : written.files) {
      if (file.form != wanted) continue;
      std::size_t dash = file.name.find('-');
      file.name = file.name.substr(0, dash) + "-C" + file.name.substr(dash + 1);
      out.files.push_back(std::move(file));
    }
  }
  return out;
}

}  // namespace filed
