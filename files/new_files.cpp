#include "files/new_files.h"

#include <string>

#include "files/record_file.h"
#include "platform/run_end.h"

namespace files {

void PutNewFilesInPlace(std::span<OutputFile* const> files, FileSteps& steps) {
  for (OutputFile* file : files) file->Finish();
  std::size_t placed = 0;
  try {
    for (; placed < files.size(); ++placed) files[placed]->PutInPlace();
  } catch (const platform::RunEnd&) {
    for (std::size_t before = 0; before < placed; ++before) steps.Unlink(files[before]->Target());
    throw;
  }
  std::string synced;
  for (OutputFile* file : files) {
    std::string folder = DirectoryPart(file->Target());
    if (folder != synced) SyncFolderOf(file->Target(), steps);
    synced = folder;
  }
}

}  // namespace files
