// The I/O limit of a command: reads the files it reads in its blocks and
// writes as many bytes as it writes, the way it writes them, and nothing
// else. yearend's command benchmarks run it beside each command.
//
//   io_limit [read PATH]... [file PATH BYTES]... [set-file PATH BYTES]...
//            [commit-set] [stdout BYTES] [stderr BYTES]

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kReadBlock = 256 * 1024;
constexpr std::size_t kFileWrite = 1 << 20;

[[noreturn]] void Fail(const std::string& what) {
  std::perror(what.c_str());
  std::exit(1);
}

void WriteAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    ssize_t n = write(fd, bytes, count);
    if (n <= 0) Fail("write");
    bytes += n;
    count -= static_cast<std::size_t>(n);
  }
}

void WriteBytes(int fd, std::size_t bytes, std::size_t chunk, const std::vector<char>& pattern) {
  while (bytes > 0) {
    std::size_t now = std::min(bytes, chunk);
    WriteAll(fd, pattern.data(), now);
    bytes -= now;
  }
}

void SyncFolderOf(const std::string& path) {
  std::string folder = path.find('/') == std::string::npos ? "." : path.substr(0, path.rfind('/'));
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0 || fsync(fd) != 0) Fail(folder);
  close(fd);
}

// Through a temporary beside it, synced and closed.
void WriteTemporary(const std::string& path, std::size_t bytes, const std::vector<char>& pattern) {
  std::string temporary = path + ".tmp";
  unlink(temporary.c_str());
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) Fail(temporary);
  WriteBytes(fd, bytes, kFileWrite, pattern);
  if (fsync(fd) != 0) Fail("fsync");
  close(fd);
}

void Rename(const std::string& path) {
  if (rename((path + ".tmp").c_str(), path.c_str()) != 0) Fail(path);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char> pattern(kFileWrite, 'x');
  std::vector<char> block(kReadBlock);
  std::vector<std::string> set;
  for (int at = 1; at < argc; ++at) {
    std::string op = argv[at];
    auto next = [&] { return at + 1 < argc ? std::string(argv[++at]) : std::string(); };
    if (op == "read") {
      std::string path = next();
      int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) Fail(path);
      while (read(fd, block.data(), block.size()) > 0) {
      }
      close(fd);
    } else if (op == "file") {
      std::string path = next();
      WriteTemporary(path, std::stoull(next()), pattern);
      Rename(path);
      SyncFolderOf(path);
    } else if (op == "set-file") {
      std::string path = next();
      WriteTemporary(path, std::stoull(next()), pattern);
      set.push_back(path);
    } else if (op == "commit-set") {
      for (const std::string& path : set) Rename(path);
      if (!set.empty()) SyncFolderOf(set.back());
    } else if (op == "stdout") {
      WriteBytes(1, std::stoull(next()), 4096, pattern);
    } else if (op == "stderr") {
      WriteBytes(2, std::stoull(next()), 64 * 1024, pattern);
    } else {
      std::fprintf(stderr, "io_limit: unknown %s\n", op.c_str());
      return 2;
    }
  }
  return 0;
}
