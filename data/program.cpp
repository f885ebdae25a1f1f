#include "data/program.h"

namespace data {

void Program::BindFileSet(const std::string& name) {
  FileSetName = name;
  EmployerFile.Bind(EmployerFileName());
  EmployeeFile.Bind(EmployeeFileName());
  ContractorFile.Bind(ContractorFileName());
}

}  // namespace data
