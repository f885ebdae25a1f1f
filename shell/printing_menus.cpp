// The W-2 and 1099 printing menus and their four actions. Before each run
// both files it needs are looked for; each missing one gets a notice, and
// nothing is printed unless both are there.

#include "menu/menu_file.h"
#include "menu/run_menu.h"
#include "files/file_exists.h"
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
  return {files::FileExists(program.EmployerFileName()), files::FileExists(otherFileName)};
}

std::string EmployerMissing(const data::Program& program) {
  return "File for " + program.FileSetName + " Does Not Exist";
}

void PrintFirstW2(data::Program& program) {
  FilesPresent files = LookForFiles(program, program.EmployeeFileName());
  if (!files.employer) {
    MissingFileNotice(program, EmployerMissing(program), kNoticeColumn);
    ClearScreen(program);
  }
  if (!files.other) MissingFileNotice(program, "File for Employees Does Not Exist", kNoticeColumn);
  if (!files.Both()) return;
  data::ReadFirstRecord(program.EmployerFile, program.Employer);
  data::ReadFirstRecord(program.EmployeeFile, program.Employee);
  print::PrintW2Form(program, 1);
}

void PrintAllW2(data::Program& program) {
  ClearScreen(program);
  FilesPresent files = LookForFiles(program, program.EmployeeFileName());
  if (!files.employer) MissingFileNotice(program, EmployerMissing(program), kNoticeColumn);
  if (!files.other) MissingFileNotice(program, "File for Employees Does Not Exist", kNoticeColumn);
  if (files.Both()) print::PrintAllW2Forms(program);
}

void PrintFirst1099(data::Program& program) {
  FilesPresent files = LookForFiles(program, program.ContractorFileName());
  if (!files.employer) MissingFileNotice(program, EmployerMissing(program), kNoticeColumn);
  if (!files.other) MissingFileNotice(program, "File for Contractors Does Not Exist", kNoticeColumn);
  if (!files.Both()) return;
  data::ReadFirstRecord(program.EmployerFile, program.Employer);
  data::ReadFirstRecord(program.ContractorFile, program.Contractor);
  // The same blank padding that the all-forms run gives each form.
  print::PadEmployerForPrinting(program.Employer);
  print::PadContractorForPrinting(program.Contractor);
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

// Shows the printing menu again after each choice but its third: the
// first prints one form, the second all of them.
void RunPrintingMenu(data::Program& program, const char* menuNumber, std::int16_t& choice, bool& leave,
                     void (*printFirst)(data::Program&), void (*printAll)(data::Program&)) {
  leave = false;
  while (!leave) {
    program.MenuNumber = menuNumber;
    menu::RunMenu(program.machine, program.MenuNumber, menu::kMenuFileName, kMenuWidth, kMenuHeight, choice);
    switch (choice) {
      case 1:
      case 2: {
        FileSetWork work(program);  // no other session changes the files while they print
        if (work.Taken()) (choice == 1 ? printFirst : printAll)(program);
        break;
      }
      case 3:
        leave = true;
        break;
      default:
        break;
    }
  }
}

}  // namespace

void RunW2PrintingMenu(data::Program& program) {
  RunPrintingMenu(program, kW2Menu, program.W2MenuChoice, program.LeaveW2Menu, PrintFirstW2, PrintAllW2);
}

void Run1099PrintingMenu(data::Program& program) {
  RunPrintingMenu(program, k1099Menu, program.Form1099MenuChoice, program.Leave1099Menu, PrintFirst1099,
                  PrintAll1099);
}

}  // namespace shell
