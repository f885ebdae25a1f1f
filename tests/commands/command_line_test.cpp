#include "commands/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Outcome {
  int exitCode;
  std::string out, err;
};

Outcome RunYearend(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "yearend");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int code = commands::RunCommandLine(static_cast<int>(arguments.size()), arguments.data());
  std::string out = testing::internal::GetCapturedStdout();
  return {code, out, testing::internal::GetCapturedStderr()};
}

TEST(CommandLine, HelpVersionAndWrongUsage) {
  const struct {
    std::vector<const char*> arguments;
    int exitCode;
    const char* shown;  // on stdout for 0, on stderr otherwise
  } kCases[] = {
      {{"--help"}, 0, "Subcommands:"},
      {{"--version"}, 0, "yearend 1."},
      {{"check", "--help"}, 0, "--year"},
      {{"ACME"}, 2, "yearend: ACME is not a command; yearend --help lists them"},
      {{"check"}, 2, "NAME is required"},
      {{"export", "ACME", "payroll"}, 2, "payroll"},
  };
  for (const auto& c : kCases) {
    Outcome outcome = RunYearend(c.arguments);
    EXPECT_EQ(outcome.exitCode, c.exitCode) << c.arguments[0];
    const std::string& text = c.exitCode == 0 ? outcome.out : outcome.err;
    EXPECT_NE(text.find(c.shown), std::string::npos) << c.arguments[0] << ": " << outcome.out << outcome.err;
  }
}

}  // namespace
