#include "review/record_print.h"

#include <cstring>

#include "files/file_exists.h"
#include "print/print_runs.h"

namespace review {

PrintResult PrintRecordForm(data::Program& program, const RecordList& list, std::int64_t index) {
  if (!files::FileExists(program.EmployerFileName())) return PrintResult::NoEmployerFile;
  data::ReadFirstRecord(program.EmployerFile, program.Employer);
  std::span<const std::uint8_t> record = list.Record(index);
  if (list.kind == ListKind::Employees) {
    std::memcpy(&program.Employee, record.data(), sizeof(data::EmployeeRecord));
    print::PrintW2Form(program, static_cast<std::int16_t>(index + 1));
  } else {
    std::memcpy(&program.Contractor, record.data(), sizeof(data::ContractorRecord));
    print::PadEmployerForPrinting(program.Employer);
    print::PadContractorForPrinting(program.Contractor);
    print::Print1099Form(program);
  }
  return PrintResult::Printed;
}

}  // namespace review
