#pragma once
// Lines of the menu file as the menu loader reads them: a carriage return
// ends a line and a line feed right after it is skipped; a line feed
// anywhere else is an ordinary character; the file ends at its physical
// end or at the first end-of-file mark (code 26). Only the first 85
// characters of a line are kept. A read error ends the run with 100.

#include <cstddef>
#include <cstdint>
#include <string>

namespace menu {

class MenuLineReader {
 public:
  // Reads from an open descriptor; `name` is for error reasons only.
  MenuLineReader(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}

  // The next line, at most `limit` characters of it; the rest of the line
  // is skipped. At the end of the file the line is empty.
  std::string NextLine(std::size_t limit);
  // True at the physical end of the file or at an end-of-file mark.
  bool AtEnd();

 private:
  // The next byte without taking it, or -1 at the physical end.
  int Peek();
  void Take() { ++next_; }

  int fd_;
  std::string name_;
  std::uint8_t buffer_[4096];
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  bool physicalEnd_ = false;
};

}  // namespace menu
