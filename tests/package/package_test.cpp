// What the program installs and how it is packaged: the install tree's files, the
// manual page with every binding of the key table, and the Debian package that cpack
// makes, with its dependencies, lintian's verdict and the typical run of the program it
// holds. A test whose tool is not installed skips; one whose package is missing fails.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/examples.h"
#include "tests/support/file_text.h"
#include "tests/support/run_program.h"
#include "tests/support/typical_session.h"
#include "viewer/input/help_lines.h"

namespace {

namespace fs = std::filesystem;

const std::string MANUAL_PAGE = std::string(BUILD_DIR) + "/docs/triangulate.1.gz";

// A fresh folder under /tmp, removed with everything in it.
class TempTree {
 public:
  explicit TempTree(const char* tag) {
    std::string name = std::string("/tmp/triangulate-") + tag + "-XXXXXX";
    if (mkdtemp(name.data()) != nullptr) {
      path_ = name;
    }
  }
  ~TempTree() {
    if (!path_.empty()) {
      fs::remove_all(path_);
    }
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Every file under root, by its path below root, with its permission bits.
std::map<std::string, unsigned> filesBelow(const fs::path& root) {
  std::map<std::string, unsigned> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_directory()) {
      files[fs::relative(entry.path(), root).string()] =
          static_cast<unsigned>(entry.status().permissions());
    }
  }
  return files;
}

// Permission bits from their text in a listing, "rwxr-xr-x".
unsigned permissionBits(const std::string& text) {
  unsigned bits = 0;
  for (char c : text) {
    bits = bits << 1 | (c != '-' ? 1u : 0u);
  }
  return bits;
}

// Compares the files found with the files wanted, path by path.
void expectFiles(const std::map<std::string, unsigned>& got,
                 const std::map<std::string, unsigned>& want) {
  for (const auto& [path, mode] : want) {
    const auto found = got.find(path);
    if (found == got.end()) {
      ADD_FAILURE() << "missing: " << path;
    } else {
      EXPECT_EQ(found->second, mode) << std::oct << path;
    }
  }
  for (const auto& [path, mode] : got) {
    EXPECT_EQ(want.count(path), 1u) << "not expected: " << path;
  }
}

// The install tree: the program, the manual page, the copyright and changelog, every
// file of examples/ (the inputs and pentagon.out), and the page when one was built.
std::map<std::string, unsigned> expectedTree() {
  std::map<std::string, unsigned> files = {
      {"bin/triangulate", 0755},
      {"share/man/man1/triangulate.1.gz", 0644},
      {"share/doc/triangulate/copyright", 0644},
      {"share/doc/triangulate/changelog.gz", 0644},
  };
  for (const fs::directory_entry& entry : fs::directory_iterator(EXAMPLES_DIR)) {
    files["share/doc/triangulate/examples/" + entry.path().filename().string()] = 0644;
  }
  if (std::string(WEB_PAGE) != "") {
    files["share/triangulate/triangulate.html"] = 0644;
  }
  return files;
}

// The manual page as man shows it on a terminal of the given width, in plain ASCII.
ProgramRun renderManual(const std::string& page, int columns) {
  return runProgram({"/usr/bin/env", "LC_ALL=C", "MANWIDTH=" + std::to_string(columns), MAN_COMMAND,
                     "--warnings", "-l", page},
                    "");
}

// Whether the text holds keys followed, after spaces or a line break, by meaning: a
// binding as a tagged paragraph renders it.
bool namesBinding(const std::string& text, const std::string& keys, const std::string& meaning) {
  for (std::size_t at = text.find(keys); at != std::string::npos; at = text.find(keys, at + 1)) {
    std::size_t next = at + keys.size();
    if (next >= text.size() || (text[next] != ' ' && text[next] != '\n')) {
      continue;
    }
    while (next < text.size() && (text[next] == ' ' || text[next] == '\n')) {
      ++next;
    }
    if (text.compare(next, meaning.size(), meaning) == 0) {
      return true;
    }
  }
  return false;
}

TEST(Install, TreeHoldsTheProgramItsManualTheExamplesAndThePage) {
  TempTree prefix("install");
  ASSERT_FALSE(prefix.path().empty());
  const ProgramRun install = runProgram(
      {CMAKE_COMMAND, "--install", BUILD_DIR, "--prefix", prefix.path().string()}, "", true, 120);
  ASSERT_EQ(install.status, 0) << install.out << install.err;

  expectFiles(filesBelow(prefix.path()), expectedTree());

  const fs::path examples = prefix.path() / "share/doc/triangulate/examples";
  for (const fs::directory_entry& entry : fs::directory_iterator(EXAMPLES_DIR)) {
    EXPECT_EQ(fileText(examples / entry.path().filename()), fileText(entry.path())) << entry.path();
  }
  EXPECT_EQ(fileText(prefix.path() / "share/man/man1/triangulate.1.gz"), fileText(MANUAL_PAGE));
  if (std::string(WEB_PAGE) != "") {
    EXPECT_EQ(fileText(prefix.path() / "share/triangulate/triangulate.html"), fileText(WEB_PAGE));
  }
}

TEST(Manual, RendersWithoutWarningsAndNamesEveryBindingOfTheKeyTable) {
  if (std::string(MAN_COMMAND) == "") {
    GTEST_SKIP() << "man is not installed";
  }
  // A terminal's width, then one so wide that no line breaks, to read each binding as
  // its tag and its paragraph.
  std::string text;
  for (int columns : {80, 200}) {
    const ProgramRun man = renderManual(MANUAL_PAGE, columns);
    EXPECT_EQ(man.status, 0) << columns;
    EXPECT_EQ(man.err, "") << "man --warnings, " << columns << " columns";
    text = man.out;
  }
  const char* const parts[] = {"NAME",
                               "SYNOPSIS",
                               "DESCRIPTION",
                               "OPTIONS",
                               "MOUSE AND KEYS",
                               "REPLAY",
                               "FILES",
                               "ENVIRONMENT",
                               "EXIT STATUS",
                               "EXAMPLES",
                               "SEE ALSO",
                               "-h, --help",
                               "--version",
                               "-display",
                               "2.5, not the Croatian 2,5",
                               "triangulate-N.png",
                               "LP_NUM_THREADS",
                               "TRIANGULATE_UNPACED",
                               "pentagon.txt",
                               "AUTHORS",
                               "COPYRIGHT",
                               "MIT licence"};
  for (const char* part : parts) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
  EXPECT_NE(text.find("triangulate " TRIANGULATE_VERSION), std::string::npos) << "the version";
  for (const fs::directory_entry& entry : fs::directory_iterator(EXAMPLES_DIR)) {
    const std::string name = entry.path().filename().string();
    EXPECT_NE(text.find(name), std::string::npos) << "the example " << name;
  }
  for (const HelpLine& line : helpLines()) {
    EXPECT_TRUE(namesBinding(text, line.keys, line.meaning)) << line.keys << ": " << line.meaning;
  }
}

// The package that package_build made from this build with cpack, or the one
// TRIANGULATE_TEST_PACKAGE names. Only a missing tool skips: a package that is not
// there fails every test that reads it.
class Package : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* named = std::getenv("TRIANGULATE_TEST_PACKAGE");
    const ProgramRun machine = runProgram({"/usr/bin/dpkg", "--print-architecture"}, "");
    deb_ = named != nullptr ? fs::path(named)
                            : fs::path(PACKAGE_FOLDER) /
                                  ("triangulate_" TRIANGULATE_VERSION "_" +
                                   machine.out.substr(0, machine.out.find('\n')) + ".deb");
  }
  void SetUp() override {
    if (std::string(PACKAGE_TOOLS_MISSING) != "") {
      GTEST_SKIP() << "not installed:" PACKAGE_TOOLS_MISSING;
    }
    ASSERT_TRUE(fs::exists(deb_)) << "cpack made no " << deb_;
  }

  // A field of the package's control file.
  static std::string field(const char* name) {
    const ProgramRun run = runProgram({DPKG_DEB_COMMAND, "-f", deb_.string(), name}, "");
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out.substr(0, run.out.find_last_not_of('\n') + 1);
  }

  static inline fs::path deb_;
};

TEST_F(Package, ControlFileNamesTheReleaseAndTheLibrariesItNeeds) {
  EXPECT_EQ(field("Package"), "triangulate");
  EXPECT_EQ(field("Version"), TRIANGULATE_VERSION);
  EXPECT_NE(field("Maintainer"), "");
  EXPECT_EQ(field("Section"), "education");
  EXPECT_NE(field("Description").find('\n'), std::string::npos) << "a synopsis and more";

  // dpkg-shlibdeps names the packages that hold the libraries the program links, as
  // Debian 12 calls them.
  const std::string depends = ", " + field("Depends") + ",";
  struct Library {
    const char* name;
    const char* package;
  };
  const Library libraries[] = {
      {"freeglut", "libglut3.12"}, {"GLU", "libglu1-mesa"},   {"GL", "libopengl0"},
      {"GLX", "libglx0"},          {"libpng", "libpng16-16"}, {"GMP", "libgmp10"},
      {"X11", "libx11-6"},         {"C++", "libstdc++6"},     {"cairo", "libcairo2"},
  };
  for (const Library& library : libraries) {
    const std::string package = std::string(library.package);
    EXPECT_TRUE(depends.find(", " + package + " ") != std::string::npos ||
                depends.find(", " + package + ",") != std::string::npos)
        << library.name << ": " << package << " in " << depends;
  }
}

TEST_F(Package, HoldsTheInstallTreeOwnedByRootWithDebiansPermissions) {
  const ProgramRun list = runProgram({DPKG_DEB_COMMAND, "-c", deb_.string()}, "");
  ASSERT_EQ(list.status, 0) << list.err;
  // Each line: the type and permissions, owner/group, size, date, time, ./path.
  std::map<std::string, unsigned> files;
  std::istringstream lines(list.out);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string mode, owner, size, date, time, path;
    words >> mode >> owner >> size >> date >> time >> path;
    EXPECT_EQ(owner, "root/root") << line;
    if (mode[0] == 'd') {
      EXPECT_EQ(mode, "drwxr-xr-x") << line;
    } else if (path.rfind("./usr/", 0) == 0) {
      files[path.substr(6)] = permissionBits(mode.substr(1));
    } else {
      ADD_FAILURE() << "outside /usr: " << line;
    }
  }
  expectFiles(files, expectedTree());
}

TEST_F(Package, LintianFindsNoErrorNoWarningAndNoMissingHardening) {
  if (std::string(LINTIAN_COMMAND) == "") {
    GTEST_SKIP() << "lintian is not installed";
  }
  const ProgramRun lintian = runProgram(
      {LINTIAN_COMMAND, "--fail-on", "error,warning", "--info", deb_.string()}, "", true, 240);
  EXPECT_EQ(lintian.status, 0) << lintian.out << lintian.err;
  EXPECT_EQ(("\n" + lintian.out).find("\nE: "), std::string::npos) << lintian.out;
  EXPECT_EQ(("\n" + lintian.out).find("\nW: "), std::string::npos) << lintian.out;
  EXPECT_EQ(lintian.out.find("hardening-"), std::string::npos) << lintian.out;
}

TEST_F(Package, ItsProgramRunsTheTypicalSessionFromItsExamples) {
  TempTree root("unpacked");
  const ProgramRun unpack =
      runProgram({DPKG_DEB_COMMAND, "-x", deb_.string(), root.path().string()}, "");
  ASSERT_EQ(unpack.status, 0) << unpack.err;

  const fs::path examples = root.path() / "usr/share/doc/triangulate/examples";
  expectTypicalSession((root.path() / "usr/bin/triangulate").string(),
                       fileText(examples / "pentagon.txt"));
  EXPECT_EQ(fileText(examples / "pentagon.out"), example("pentagon.out"));
  EXPECT_EQ(fileText(root.path() / "usr/share/man/man1/triangulate.1.gz"), fileText(MANUAL_PAGE));

  // Debian's default hardening: PIE, stack protector, fortified functions, read-only
  // relocations bound at once. Control-flow protection is not among Debian's defaults.
  if (std::string(HARDENING_CHECK_COMMAND) == "") {
    GTEST_SKIP() << "hardening-check (devscripts) is not installed";
  }
  const ProgramRun check = runProgram(
      {HARDENING_CHECK_COMMAND, "--nocfprotection", (root.path() / "usr/bin/triangulate").string()},
      "");
  EXPECT_EQ(check.status, 0) << check.out << check.err;
}

// Run again with a package that is not there, every package test fails: none passes
// as skipped.
TEST(PackageTests, FailWithoutThePackage) {
  if (std::string(PACKAGE_TOOLS_MISSING) != "") {
    GTEST_SKIP() << "not installed:" PACKAGE_TOOLS_MISSING;
  }
  const ProgramRun run =
      runProgram({"/usr/bin/env", "TRIANGULATE_TEST_PACKAGE=/nonexistent/triangulate.deb",
                  fs::read_symlink("/proc/self/exe").string(), "--gtest_filter=Package.*"},
                 "", true, 120);
  EXPECT_NE(run.status, 0) << run.out;
  EXPECT_EQ(run.out.find("[  SKIPPED ]"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("4 FAILED TESTS"), std::string::npos) << run.out;
}

}  // namespace
