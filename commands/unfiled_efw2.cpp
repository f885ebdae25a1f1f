#include "commands/unfiled_efw2.h"

#include <iostream>

#include "commands/command_line.h"
#include "commands/command_output.h"
#include "commands/filed_inputs.h"
#include "commands/whole_set_check.h"
#include "filed/correction_files.h"
#include "filing/totals.h"

namespace commands {

int WriteUnfiledEfw2File(const std::string& name, const std::string& output_option) {
  constexpr std::string_view kWhat = "the EFW2 file";
  std::vector<filed::Entry> entries = EntriesOf(name);
  CheckedSet checked = CheckWholeSet(name, filing::kEfw2ProfileKeys, CheckedRecords::kEmployees, std::cerr);
  if (!checked.errors.empty()) {
    std::cerr << RefusalLine(checked.errors, kWhat) << '\n';
    return kExitDataErrors;
  }
  filed::HeldW2s held = HeldOf(name, entries);
  if (held.efw2 == nullptr) {
    std::cerr << filed::FiledFolderName(name) << ": error: no efw2 entry yet: file the EFW2 file (yearend efw2 " << name
              << ") and record it (yearend filed " << name << " efw2) first; nothing written\n";
    return kExitDataErrors;
  }
  std::vector<int> records = filed::UnfiledRecords(held, checked.set, checked.profile);
  if (records.empty()) {
    std::cout << "every employee has been filed: nothing written\n";
    return kExitDone;
  }
  std::string file_name = output_option.empty() ? name + "-unfiled.efw2" : output_option;
  std::unique_ptr<files::OutputFile> output = OpenOutput(name, file_name);
  KeptWriterReport report;
  efile::Efw2Summary summary = filed::WriteUnfiledEfw2(records, checked.set, checked.profile, *output, report);
  SayUnsaidNotes(checked, report.notes, std::cerr);
  if (!report.errors.empty()) return RefuseWriterErrors(report.errors, kWhat, std::cerr);
  output->Commit();
  std::string listed;
  for (int record : records) listed += (listed.empty() ? "" : ", ") + std::to_string(record);
  std::cout << "employees never filed: " << checked.set.employeeFileName << " record" << (records.size() == 1 ? " " : "s ")
            << listed << '\n';
  std::cout << "wrote " << file_name << ": RA, RE, " << summary.rw_count << " RW, " << summary.ro_count << " RO, RT"
            << (summary.ro_count > 0 ? ", RU" : "") << ", RF\nRT totals as on the W-3:\n"
            << filing::W3TotalsText(efile::W3TotalsOf(summary));
  return kExitDone;
}

}  // namespace commands
