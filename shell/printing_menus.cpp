// The W-2 and 1099 printing menus and their four actions. Before each run
// both files it needs are looked for; each missing one gets a notice, and
// nothing is printed unless both are there.

#include "menu/menu_file.h"
#include "menu/run_menu.h"
#include "platform/file_exists.h"
#include "print/print_runs.h"
#include "shell/shell_steps.h"

namespace shell {

namespace {

constexpr int kNoticeColumn = 35;
constexpr int kNoticeColumnLeft = 25;

struct FilesPresent {
  bool employer = false;
  bool other = false;
  bool Both() const { return employer && other; }
};

FilesPresent LookForFiles(const data::Program& program, const std::string& otherFileName) {
  return {platform::FileExists(program.EmployerFileName()), platform::FileExists(otherFileName)};
}

std::string EmployerMissing(const data::Program& program) {
  return "File for " + program.FileSetName + " Does Not Exist";
}

template <typename Record>
void ReadFirstRecord(platform::RecordFile& file, Record& record) {
  file.OpenExisting();
  data::ReadRecord(file, record);
  file.Close();
}

void PrintFirstW2(data::Program& program) {
  FilesPresent files = LookForFiles(program, program.EmployeeFileName());
  if (!files.employer) {
    MissingFileNotice(program, EmployerMissing(program), kNoticeColumn);
    ClearScreen(program);
  }
  if (!files.other) MissingFileNotice(program, "File for Employees Does Not Exist", kNoticeColumn);
  if (!files.Both()) return;
  ReadFirstRecord(program.EmployerFile, program.Employer);
  ReadFirstRecord(program.EmployeeFile, program.Employee);
  print::PrintW2Form(program, 1);
}

void PrintAllW2(data::Program& program) {
  ClearScreen(program);
  FilesPresent files = LookForFiles(program, program.EmployeeFileName());
  if (!files.employer) MissingFileNotice(program, EmployerMissing(program), kNoticeColumn);
  if (!files.other) MissingFileNotice(program, "File for Employees Does Not Exist", kNoticeColumn);
  if (files.Both()) print::PrintAllW2Forms(program);
}

// The same blank padding that the all-forms 1099 run gives each form.
void PadFor1099(data::Program& program) {
  program.Employer.EmployerName.PadRight(30);
  program.Employer.EmployerAddress2.PadRight(30);
  program.Contractor.ContractorName.PadRight(30);
  program.Contractor.ContractorCity.PadRight(20);
}

void PrintFirst1099(data::Program& program) {
  FilesPresent files = LookForFiles(program, program.ContractorFileName());
  if (!files.employer) MissingFileNotice(program, EmployerMissing(program), kNoticeColumn);
  if (!files.other) MissingFileNotice(program, "File for Contractors Does Not Exist", kNoticeColumn);
  if (!files.Both()) return;
  ReadFirstRecord(program.EmployerFile, program.Employer);
  ReadFirstRecord(program.ContractorFile, program.Contractor);
  PadFor1099(program);
  print::Print1099Form(program);
}

void PrintAll1099(data::Program& program) {
  FilesPresent files = LookForFiles(program, program.ContractorFileName());
  if (!files.employer) {
    MissingFileNotice(program, "File for " + program.FileSetName + "  Does Not Exist", kNoticeColumn);
  }
  if (!files.other) MissingFileNotice(program, "File for Contractors Does Not Exist", kNoticeColumnLeft);
  ClearScreen(program);
  if (files.Both()) print::PrintAll1099Forms(program);
}

}  // namespace

void RunW2PrintingMenu(data::Program& program) {
  program.LeaveW2Menu = false;
  while (!program.LeaveW2Menu) {
    program.MenuNumber = kW2Menu;
    menu::RunMenu(program.machine, program.MenuNumber, menu::kMenuFileName, kMenuWidth, kMenuHeight,
                  program.W2MenuChoice);
    switch (program.W2MenuChoice) {
      case 1:
        PrintFirstW2(program);
        break;
      case 2:
        PrintAllW2(program);
        break;
      case 3:
        program.LeaveW2Menu = true;
        break;
      default:
        break;
    }
  }
}

void Run1099PrintingMenu(data::Program& program) {
  program.Leave1099Menu = false;
  while (!program.Leave1099Menu) {
    program.MenuNumber = k1099Menu;
    menu::RunMenu(program.machine, program.MenuNumber, menu::kMenuFileName, kMenuWidth, kMenuHeight,
                  program.Form1099MenuChoice);
    switch (program.Form1099MenuChoice) {
      case 1:
        PrintFirst1099(program);
        break;
      case 2:
        PrintAll1099(program);
        break;
      case 3:
        program.Leave1099Menu = true;
        break;
      default:
        break;
    }
  }
}

}  // namespace shell
