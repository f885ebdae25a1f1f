// The employee and contractor screens: records are added one after
// another at the end of their file, each typed on a fresh form, reviewed,
// and appended and synced to the disk the moment the operator confirms it.
// Esc drops the record being typed and ends the screen.

#include <cstdint>
#include <span>

#include "entry/entry_screens.h"
#include "entry/record_fields.h"
#include "entry/record_form_screen.h"
#include "forms/template_file.h"
#include "files/file_replace.h"

namespace entry {

namespace {

template <typename Record, std::size_t N>
void AddRecords(data::Program& program, files::RecordFile& file, Record& record, const FormFiles& form,
                const std::array<FieldBinding, N>& fields) {
  platform::Machine& machine = program.machine;
  file.OpenExisting();
  file.Seek(file.Size());
  std::int64_t recordNumber = file.Position() + 1;
  bool folderSynced = false;
  for (bool confirmed = true; confirmed;) {
    ShowRecordForm(program, form, recordNumber);
    data::ClearForEntry(record);
    forms::TemplateMark mark = 0;
    std::int16_t count = 0;
    forms::LoadFieldPage(machine, form.fieldTemplate, 1, mark, count);
    confirmed = CorrectUntilConfirmed(FieldPage{machine, mark, count, fields});
    if (confirmed) {
      file.Write(&record);
      file.Sync();
      // The file may have been created empty just before this screen: its
      // entry in the folder must reach the disk with its first record.
      if (!folderSynced) files::SyncFolderOf(file.Name(), *program.fileSteps);
      folderSynced = true;
      ++recordNumber;
    }
    machine.arena.Release(mark);
  }
  file.Close();
}

}  // namespace

void EnterEmployees(data::Program& program) {
  AddRecords(program, program.EmployeeFile, program.Employee, kEmployeeForm,
             EmployeeFields(program.Employee));
}

void EnterContractors(data::Program& program) {
  AddRecords(program, program.ContractorFile, program.Contractor, kContractorForm,
             ContractorFields(program.Contractor));
}

}  // namespace entry
