// The real program as a command: --help and --version answer before anything is read
// and need no display, the other arguments still reach the window system, the input
// messages go to standard error, and an installed copy runs the typical session.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/usage.h"
#include "tests/support/console_text.h"
#include "tests/support/examples.h"
#include "tests/support/run_program.h"
#include "tests/support/trace.h"
#include "tests/support/typical_session.h"
#include "viewer/input/help_lines.h"

namespace {

std::string usage() {
  Trace text;
  printUsage(text.file());
  return text.text();
}

TEST(CommandLine, HelpAndVersionAnswerWithoutReadingOrADisplay) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string want;
  };
  const Case cases[] = {
      {"--help", {"--help"}, usage()},
      {"-h", {"-h"}, usage()},
      {"--help after a window-system option", {"-display", ":1", "--help"}, usage()},
      {"--version", {"--version"}, "triangulate " TRIANGULATE_VERSION "\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv = {TRIANGULATE_BINARY};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    // Standard input stays open: a program that read it would wait there.
    const ProgramRun run = runProgram(argv, "5\n", false, 30);
    EXPECT_EQ(run.status, 0) << c.name;
    EXPECT_EQ(run.out, c.want) << c.name;
    EXPECT_EQ(run.out.find("unesi"), std::string::npos) << c.name;
    EXPECT_EQ(run.err, "") << c.name;
  }
}

TEST(CommandLine, HelpSaysWhatToTypeAndEveryBinding) {
  const std::string help = usage();
  for (const char* part :
       {"Upotreba: triangulate", "broj temena", "x i y koordinata",
        "Decimalni separator je tocka: 2.5, ne 2,5", "-h, --help", "--version", "freeglut"}) {
    EXPECT_NE(help.find(part), std::string::npos) << part;
  }
  for (const HelpLine& binding : helpLines()) {
    const std::string line = std::string(binding.keys);
    EXPECT_NE(help.find("  " + line), std::string::npos) << line;
    EXPECT_NE(help.find(binding.meaning), std::string::npos) << line;
  }
  for (char c : help) {
    EXPECT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << "not plain ASCII: " << int(c);
  }
}

// Help that cannot be written ends with status 1, so a script sees that it failed.
TEST(CommandLine, HelpToAFullDeviceFails) {
  if (access("/dev/full", W_OK) != 0) {
    GTEST_SKIP() << "no /dev/full";
  }
  // The shell opens /dev/full as the program's standard output and becomes the program.
  const ProgramRun run =
      runProgram({"/bin/sh", "-c", "exec \"$0\" --help >/dev/full", TRIANGULATE_BINARY}, "");
  EXPECT_EQ(run.status, 1) << run.err;
}

TEST(CommandLine, MessagesGoToStandardErrorAndTheConsoleTextStays) {
  const ProgramRun run = runProgram({TRIANGULATE_BINARY}, "5\n4 4\n2,1\n0 4\n4 0\n0 0\n");
  EXPECT_EQ(run.out, prompts(5) + indices(0, 4));
  EXPECT_EQ(run.err.rfind("triangulate: y koordinata 2. temena nije broj: citanje je stalo "
                          "ispred znaka ','; decimalni separator je tocka (2.5), a prethodna "
                          "vrijednost procitana je samo do zareza; x i y odvoji razmakom; "
                          "ona i sve kasnije "
                          "koordinate ostaju 0\n"
                          "triangulate: nijedno od preostalih temena nije uho: triangulacija "
                          "staje nakon 0 trokuta (obicno zbog ponovljenih tocaka ili tocaka na "
                          "jednom pravcu)\n",
                          0),
            0u)
      << run.err;
  EXPECT_NE(run.err.find(NO_DISPLAY), std::string::npos) << run.err;
}

// Before the window opens the program is a command like any other: a message to a
// standard error whose reader has gone ends it, as SIGPIPE ends a command in a pipeline.
TEST(CommandLine, AMessageToAPipeWithNoReaderEndsTheConsolePhase) {
  const ProgramRun run =
      runProgram({"bash", "-c", "exec 2> >(:); wait $!; exec \"$0\"", TRIANGULATE_BINARY}, "pet\n");
  EXPECT_EQ(run.status, 128 + SIGPIPE);
}

TEST(CommandLine, OtherArgumentsGoToTheWindowSystem) {
  const ProgramRun run =
      runProgram({TRIANGULATE_BINARY, "-display", ":99999"}, example("pentagon.txt"));
  EXPECT_EQ(run.out, example("pentagon.out"));
  EXPECT_NE(run.err.find(NO_DISPLAY + " ':99999'"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("triangulate: "), std::string::npos) << "a correct input says nothing";
}

TEST(CommandLine, AnInstalledCopyRunsTheTypicalSession) {
  char name[] = "/tmp/triangulate-prefix-XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  const std::filesystem::path prefix = name;
  const ProgramRun install = runProgram(
      {CMAKE_COMMAND, "--install", BUILD_DIR, "--prefix", prefix.string()}, "", true, 120);
  EXPECT_EQ(install.status, 0) << install.out << install.err;

  const std::filesystem::path installed = prefix / "bin" / "triangulate";
  struct stat info {};
  ASSERT_EQ(stat(installed.c_str(), &info), 0) << installed;
  EXPECT_TRUE(info.st_mode & S_IXUSR) << "not executable";
  expectTypicalSession(installed.string(), example("pentagon.txt"));
  std::filesystem::remove_all(prefix);
}

}  // namespace
