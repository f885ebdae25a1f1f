#include "tests/support/program_fixture.h"

#include "shell/main_program.h"

namespace testing_support {

platform::RunOutcome ProgramFixture::Run(const std::function<void()>& body) {
  try {
    return platform::RunGuarded(machine.console, body);
  } catch (const platform::ScriptExhausted& exhausted) {
    ADD_FAILURE() << exhausted.what() << "\n" << ScreenDump();
    return {-1, exhausted.what(), {}};
  }
}

platform::RunOutcome ProgramFixture::RunProgram() {
  return Run([&] { shell::MainProgram(program); });
}

const platform::ScreenBuffer& ProgramFixture::ScreenAtKey(std::size_t index) const {
  return terminal.AtKeyReads().at(index).screen;
}

std::string ProgramFixture::ScreenDump() const {
  std::string dump;
  for (int row = 1; row <= platform::kScreenRows; ++row) dump += Row(row) + "\n";
  return dump;
}

}  // namespace testing_support
