#pragma once
// The steps of the main program, each in its own file.

#include <string>

#include "data/program.h"

namespace shell {

inline constexpr const char* kOpeningScreenFile = "Form.001";
inline constexpr const char* kMainMenu = "001";
inline constexpr const char* kW2Menu = "002";
inline constexpr const char* k1099Menu = "003";
inline constexpr std::int16_t kMenuWidth = 40;
inline constexpr std::int16_t kMenuHeight = 15;
inline constexpr int kNoticeMilliseconds = 3000;

// Opens the printer, shows the opening screen, reads the file set name at
// column 35, row 22 and binds the data files to it.
void StartUp(data::Program& program);

// The main menu until its quit choice.
void RunMainLoop(data::Program& program);

// Main-menu choices 1 to 3: the checks and files around each entry screen.
void PrepareEmployerEntry(data::Program& program);
void PrepareEmployeeEntry(data::Program& program);
void PrepareContractorEntry(data::Program& program);

// Main-menu choices 4 and 5: the printing menus, until their choice 3.
void RunW2PrintingMenu(data::Program& program);
void Run1099PrintingMenu(data::Program& program);

// A cleared screen with `message` at column 25, row 12 and "One Moment
// Please" at `column`, row 14, shown for three seconds; no key is awaited.
void MissingFileNotice(data::Program& program, const std::string& message, int column);

// The file set's lock for as long as one entry screen or print run works
// on the set. When another session holds it, Taken() is false and the
// operator has been told so in a notice; the caller does nothing then.
class FileSetWork {
 public:
  explicit FileSetWork(data::Program& program);
  ~FileSetWork();
  FileSetWork(const FileSetWork&) = delete;
  FileSetWork& operator=(const FileSetWork&) = delete;
  bool Taken() const { return taken_; }

 private:
  data::Program& program_;
  bool taken_ = false;
};

// All 25 rows blank in the normal colours, the cursor at column 1, row 1.
void ClearScreen(data::Program& program);

}  // namespace shell
