#include "shell/init_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "files/file_replace.h"
#include "shell/program_files.h"

namespace shell {

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

// The program's files are no secret: readable by all, whatever the umask.
class PublicFileSteps : public files::FileSteps {
 public:
  int CreateExclusive(const std::string& path) override {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 && fchmod(fd, 0644) != 0) {
      int saved = errno;
      close(fd);
      unlink(path.c_str());
      errno = saved;
      return -1;
    }
    return fd;
  }
};

Bytes ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InitFailure(path.string() + ": cannot be read: " + std::strerror(errno));
  Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw InitFailure(path.string() + ": cannot be read");
  return bytes;
}

// What lies at `path` now: nothing, or the bytes of a regular file.
std::optional<Bytes> ReadExistingCopy(const fs::path& path) {
  std::error_code error;
  fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return std::nullopt;
  if (error) throw InitFailure(path.string() + ": " + error.message());
  if (status.type() != fs::file_type::regular) throw InitFailure(path.string() + ": is in the way and not a file");
  return ReadWholeFile(path);
}

void MakeFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::exists(folder, error) && !fs::is_directory(folder, error)) throw InitFailure(folder.string() + ": is not a folder");
  fs::create_directories(folder, error);
  if (error) throw InitFailure(folder.string() + ": cannot be made a folder: " + error.message());
  if (!fs::is_directory(folder, error)) throw InitFailure(folder.string() + ": is not a folder");
}

struct PlannedCopy {
  std::string name;
  Bytes bytes;
  std::optional<Bytes> existing;
};

}  // namespace

bool InitReport::RefusedAny() const {
  return std::any_of(files.begin(), files.end(), [](const FileCopy& file) { return file.outcome == CopyOutcome::Refused; });
}

InitReport InitFolder(const fs::path& from, const fs::path& folder, bool replaceChanged) {
  MakeFolder(folder);
  std::vector<PlannedCopy> plan;
  for (const char* name : kProgramFileNames) {
    plan.push_back({name, ReadWholeFile(from / name), ReadExistingCopy(folder / name)});
  }

  InitReport report;
  for (const PlannedCopy& copy : plan) {
    CopyOutcome outcome = CopyOutcome::Copied;
    if (copy.existing) outcome = *copy.existing == copy.bytes ? CopyOutcome::AlreadyTheSame : CopyOutcome::Replaced;
    if (outcome == CopyOutcome::Replaced && !replaceChanged) outcome = CopyOutcome::Refused;
    report.files.push_back({copy.name, outcome});
  }
  if (report.RefusedAny()) return report;

  files::FileSteps ownerOnly;
  PublicFileSteps readableByAll;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const PlannedCopy& copy = plan[i];
    std::string target = (folder / copy.name).string();
    if (report.files[i].outcome == CopyOutcome::AlreadyTheSame) continue;
    if (report.files[i].outcome == CopyOutcome::Replaced) files::ReplaceFile(target + ".bak", *copy.existing, ownerOnly);
    files::ReplaceFile(target, copy.bytes, readableByAll);
  }
  report.written = true;
  return report;
}

}  // namespace shell
