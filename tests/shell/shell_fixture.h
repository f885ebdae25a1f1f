#pragma once
// Whole-program runs with the built menu and screen files, and verbs for
// the operator's side: type the file set name, choose menu items, read the
// notices that were shown.

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/records.h"
#include "tests/support/program_fixture.h"

namespace shell_testing {

struct Notice {
  std::string message;  // from column 25 of row 12
  int column = 0;       // where "One Moment Please" stands on row 14
  bool operator==(const Notice&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Notice& notice) {
  return out << "{\"" << notice.message << "\" @" << notice.column << "}";
}

class ShellTest : public testing_support::ProgramFixture {
 protected:
  void SetUp() override {
    for (const auto& asset : std::filesystem::directory_iterator(YEAREND_ASSETS_DIR)) {
      dir.CopyAsset(asset.path().filename().string());
    }
  }

  void TypeName(const std::string& name) {
    terminal.Type(name);
    terminal.Enter();
  }
  // Every menu opens with the bar on its first item.
  void Choose(int item) {
    for (int i = 1; i < item; ++i) terminal.Down();
    terminal.Enter();
  }
  void Quit() { Choose(6); }

  template <typename Record>
  void WriteRecords(const std::string& name, const std::vector<Record>& records) {
    std::string bytes;
    for (const Record& record : records) {
      auto image = data::Encode(record);
      bytes.append(reinterpret_cast<const char*>(image.data()), image.size());
    }
    dir.WriteFile(name, bytes);
  }

  // The notices shown from the `fromPresent`-th presented screen on, in order.
  std::vector<Notice> Notices(std::size_t fromPresent = 0) const {
    std::vector<Notice> notices;
    const auto& presented = terminal.Presented();
    for (std::size_t i = fromPresent; i < presented.size(); ++i) {
      const platform::ScreenBuffer& screen = presented[i].screen;
      std::string row14 = screen.RowText(14);
      std::size_t at = row14.find("One Moment Please");
      if (at == std::string::npos) continue;
      std::string message = screen.TextAt(25, 12, 56);
      message.erase(message.find_last_not_of(' ') + 1);
      notices.push_back({message, static_cast<int>(at) + 1});
    }
    return notices;
  }

  // The first heading of the menu shown at each key read, with repeats
  // of the same menu in a row folded into one.
  std::vector<std::string> MenusSeen() const {
    std::vector<std::string> menus;
    for (const auto& reading : terminal.AtKeyReads()) {
      if (reading.screen.AttrAt(21, 20) != 112) continue;  // no menu window
      std::string heading = reading.screen.TextAt(22, 6, 39);
      heading.erase(0, heading.find_first_not_of(' '));
      heading.erase(heading.find_last_not_of(' ') + 1);
      if (menus.empty() || menus.back() != heading) menus.push_back(heading);
    }
    return menus;
  }

  bool ScreenIsClear() const {
    for (int row = 1; row <= platform::kScreenRows; ++row) {
      for (int column = 1; column <= platform::kScreenColumns; ++column) {
        if (machine.screen.CharAt(column, row) != ' ' || machine.screen.AttrAt(column, row) != 7) return false;
      }
    }
    return true;
  }

  static int Mode(const std::string& name) {
    struct stat info;
    return ::stat(name.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
  }
};

inline data::EmployerRecord Employer(const std::string& name) {
  data::EmployerRecord record{};
  record.EmployerName.Assign(name);
  record.EmployerAddress2.Assign("SPRINGFIELD");
  return record;
}

inline data::EmployeeRecord Employee(const std::string& lastName) {
  data::EmployeeRecord record{};
  record.LastName.Assign(lastName);
  record.Wages = data::Real6::FromDouble(1234.5);
  return record;
}

inline data::ContractorRecord Contractor(const std::string& name) {
  data::ContractorRecord record{};
  record.ContractorName.Assign(name);
  record.ContractorCity.Assign("DAYTON");
  return record;
}

}  // namespace shell_testing
