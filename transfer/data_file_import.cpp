#include "transfer/data_file_import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "files/output_file.h"
#include "platform/run_end.h"
#include "transfer/repeat_index.h"

namespace transfer {

namespace {

using platform::ErrorSite;
using platform::FailRun;

constexpr std::size_t kBlockBytes = 1 << 20;

// A file read to its end in blocks; a failed read ends the run, after
// `beforeFailing`.
template <typename Block, typename BeforeFailing>
void ReadInBlocks(int fd, const std::string& name, std::size_t blockBytes, Block block, BeforeFailing beforeFailing) {
  std::vector<char> buffer(blockBytes);
  for (;;) {
    ssize_t n = read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int failure = errno;
      beforeFailing();
      FailRun(platform::kErrDiskRead, ErrorSite::FileRead, name + ": cannot be read: " + std::strerror(failure));
    }
    if (n == 0) return;
    block(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
  }
}

// The data file as it stands, open for reading; none when it is missing.
struct StoredFile {
  int fd = -1;
  std::uint64_t size = 0;
  ~StoredFile() {
    if (fd >= 0) close(fd);
  }
};

void OpenStored(const std::string& name, StoredFile& stored) {
  stored.fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (stored.fd < 0) {
    if (errno == ENOENT) return;
    FailRun(platform::kErrAccessDenied, ErrorSite::FileOpen, name + ": cannot be read: " + std::strerror(errno));
  }
  struct stat info;
  if (fstat(stored.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    FailRun(platform::kErrAccessDenied, ErrorSite::FileOpen, name + ": is not a regular file");
  }
  stored.size = static_cast<std::uint64_t>(info.st_size);
}

// True when the finished temporary holds the stored file's very bytes.
bool SameBytes(const std::string& temporary, const StoredFile& stored) {
  int fd = open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::vector<char> ours(kBlockBytes), theirs(kBlockBytes);
  bool same = true;
  for (off_t at = 0; same;) {
    ssize_t n = pread(fd, ours.data(), ours.size(), at);
    ssize_t m = n > 0 ? pread(stored.fd, theirs.data(), static_cast<std::size_t>(n), at) : 0;
    if (n <= 0) break;
    same = m == n && std::memcmp(ours.data(), theirs.data(), static_cast<std::size_t>(n)) == 0;
    at += n;
  }
  close(fd);
  return same;
}

}  // namespace

std::string BackupName(const std::string& dataFileName) { return dataFileName + ".bak"; }

ImportOutcome ImportIntoDataFile(const ImportRequest& request, int inputFd, const MessageHandler& say,
                                 files::FileSteps& steps) {
  ImportOutcome outcome;
  const std::size_t recordSize = request.layout.recordSize;
  StoredFile stored;
  OpenStored(request.dataFile, stored);
  bool append = !request.replace;
  if (append && stored.size % recordSize != 0) {
    say(request.dataFile + ": ends in a partial record of " + std::to_string(stored.size % recordSize) +
        " bytes; nothing was appended (--replace writes the file anew)");
    ++outcome.errors;
    return outcome;
  }

  files::OutputFile data(request.dataFile, steps);
  std::unique_ptr<files::OutputFile> backup;
  if (stored.fd >= 0) backup = std::make_unique<files::OutputFile>(BackupName(request.dataFile), steps);
  std::optional<RepeatIndex> repeats;
  if (append && !request.allowRepeats && stored.size > 0) {
    repeats.emplace(recordSize);
    repeats->Reserve(static_cast<std::size_t>(stored.size / recordSize));
  }

  // The stored records: into the backup, and when appending into the new
  // file and the index of repeats.
  std::uint32_t place = 0;
  std::string partial;
  if (stored.fd >= 0) {
    ReadInBlocks(stored.fd, request.dataFile, kBlockBytes - kBlockBytes % recordSize, [&](std::string_view block) {
      backup->Put(block);
      if (!append) return;
      data.Put(block);
      if (!repeats) return;
      partial.append(block);
      std::size_t whole = partial.size() - partial.size() % recordSize;
      for (std::size_t at = 0; at < whole; at += recordSize) {
        repeats->Add({reinterpret_cast<const std::uint8_t*>(partial.data()) + at, recordSize}, place++);
      }
      partial.erase(0, whole);
    }, [] {});
  }
  if (repeats) repeats->Seal();

  CsvImporter importer(
      request.layout, request.sourceName,
      [&](std::span<const std::uint8_t> record, int line) {
        if (repeats) {
          if (std::optional<std::uint32_t> same = repeats->Find(record, stored.fd)) {
            ++outcome.repeats;
            say(request.sourceName + " line " + std::to_string(line) + " (" + PersonOf(request.layout, record.data()) +
                "): error: the same as " + request.dataFile + " record " + std::to_string(*same + 1) +
                ", which is stored already");
          }
        }
        if (outcome.repeats == 0 && outcome.errors == 0) {
          data.Put({reinterpret_cast<const char*>(record.data()), record.size()});
        }
      },
      [&](const std::string& message) {
        ++outcome.errors;
        say(message);
      });
  ReadInBlocks(
      inputFd, request.sourceName, 1 << 16, [&](std::string_view bytes) { importer.Feed(bytes); },
      [&] { importer.GiveWhatWasFed(); });
  importer.Finish();
  outcome.rows = importer.Records();
  if (outcome.errors > 0 || outcome.repeats > 0) return outcome;

  outcome.result = ImportOutcome::Result::Unchanged;
  if (append && outcome.rows == 0) return outcome;
  data.Finish();
  if (stored.fd >= 0 && data.BytesPut() == stored.size && SameBytes(data.TemporaryName(), stored)) return outcome;
  if (backup) {
    backup->Commit();
    outcome.backedUp = true;
  }
  data.Commit();
  outcome.result = ImportOutcome::Result::Written;
  return outcome;
}

}  // namespace transfer
