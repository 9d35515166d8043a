// --handout, the real program as a teacher's script runs it: no display, the console
// text as always, and a PDF read back with poppler's tools (pdfinfo, pdftotext,
// pdfimages); its errors, each with its message and status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "scene/triangulation_record.h"
#include "tests/support/console_run.h"
#include "tests/support/examples.h"
#include "tests/support/files.h"
#include "tests/support/run_program.h"
#include "viewer/picture/picture_messages.h"
#include "viewer/replay/step_contents.h"

namespace {

// Starts the tool with empty standard input and returns what it printed. A non-zero status is
// recorded as a failure with the tool's path and error text, but the output still comes back, so
// the caller's own checks run as well.
std::string run(const std::vector<std::string>& argv) {
  const ProgramRun r = runProgram(argv, "");
  EXPECT_EQ(r.status, 0) << argv[0] << ": " << r.err;
  return r.out;
}

// Runs of spaces and line ends as one space, so that wrapped lines read as one.
std::string flat(const std::string& text) {
  std::string out;
  for (char ch : text) {
    const bool space = ch == ' ' || ch == '\n' || ch == '\t' || ch == '\f';
    if (!space) {
      // A space goes in only after a non-space, so leading white space vanishes and a run leaves
      // one: "\n a \n\n b\f" becomes "a b ". A trailing space can remain.
      out += ch;
    } else if (!out.empty() && out.back() != ' ') {
      out += ' ';
    }
  }
  return out;
}

// Pages count from 1. The same number as first and last page limits pdftotext to that page, and
// "-" sends the text to standard output.
std::string pageText(const std::string& pdf, int page) {
  const std::string n = std::to_string(page);
  return flat(run({"/usr/bin/pdftotext", "-f", n, "-l", n, pdf, "-"}));
}

TEST(Handout, WithoutADisplayOnePageAStepAfterTheFirstEachWithItsCaption) {
  for (const char* name : {"pentagon", "cut-before", "star"}) {
    SCOPED_TRACE(name);
    const std::string input = example(std::string(name) + ".txt");
    // What the console phase writes, and the captions of the steps, from the program's
    // own record of the same input.
    const std::string consoleText = runOn(input);
    // runOn filled triangulationRecord in this process. The program below runs as a process of its
    // own, so the record still holds this input when the captions are read from it.
    const int steps = stepCount(triangulationRecord);
    Folder folder("handout");
    const std::string pdf = folder.file("koraci.pdf");
    const ProgramRun r = runProgram({TRIANGULATE_BINARY, "--handout", pdf}, input);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, consoleText);
    EXPECT_EQ(r.err, handoutSaved(pdf, steps + 1) + "\n");
    const std::string info = run({"/usr/bin/pdfinfo", pdf});
    // The line end belongs to the search: without it, an expected 1 would also match 12.
    EXPECT_NE(info.find("Pages:           " + std::to_string(steps + 1) + "\n"), std::string::npos)
        << info;
    // A4 lying on its side: 297 mm is 841.89 points and 210 mm is 595.28.
    EXPECT_NE(info.find("Page size:       841.89 x 595.28 pts (A4)"), std::string::npos) << info;
    // The header alone: no raster image on any page.
    const std::string images = run({"/usr/bin/pdfimages", "-list", pdf});
    // pdfimages prints two heading lines, the column names and a rule, then one line per image, so
    // exactly two line ends mean an empty list.
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images;
    const std::string first = pageText(pdf, 1);
    for (const char* part : {"Upisani mnogokut", "Tekst konzole", "Koraci:", "1. upisane tocke"}) {
      EXPECT_NE(first.find(part), std::string::npos) << part << " in " << first;
    }
    // Steps count from 0 and page 1 is the summary, so step 0 is looked for on page 2.
    for (int step = 0; step < steps; ++step) {
      const std::string text = pageText(pdf, step + 2);
      std::string caption;
      for (const std::string& line : shownCaption(replayStep(triangulationRecord, step), false)) {
        caption += line + " ";
      }
      EXPECT_NE(text.find(flat(caption)), std::string::npos)
          << "step " << step + 1 << ": " << flat(caption) << "\nin: " << text;
    }
  }
}

// A hundred vertices' console text and step table do not fit one page: they go on to
// further pages before the steps, none of them lost.
TEST(Handout, ALongConsoleTextGoesOnToFurtherPagesWhole) {
  const std::string input = "100\n" + parabola(100);
  const std::string consoleText = runOn(input);
  const int steps = stepCount(triangulationRecord);
  Folder folder("handout");
  const std::string pdf = folder.file("koraci.pdf");
  const ProgramRun r = runProgram({TRIANGULATE_BINARY, "--handout", pdf}, input);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string info = run({"/usr/bin/pdfinfo", pdf});
  const std::size_t at = info.find("Pages:");
  ASSERT_NE(at, std::string::npos);
  // Skips the six characters of "Pages:"; stoi passes over the padding and stops at the line end.
  const int pages = std::stoi(info.substr(at + 6));
  EXPECT_GT(pages, steps + 1);
  std::string text;
  // The last pages hold one step each, so the rest come first: with 90 steps in 95 pages, pages 1
  // to 5 are joined here.
  for (int page = 1; page <= pages - steps; ++page) {
    text += pageText(pdf, page) + " ";
  }
  // A page's text can end in a space and the loop adds another, so the joined text is flattened
  // again; otherwise a double space at a page break would defeat the search.
  text = flat(text);
  EXPECT_NE(text.find(flat(consoleText)), std::string::npos) << "the console text, whole";
  EXPECT_NE(text.find(std::to_string(steps) + ". gotovo"), std::string::npos) << "the table's end";
  EXPECT_NE(pageText(pdf, pages - steps + 1).find("korak 1 od " + std::to_string(steps)),
            std::string::npos);
}

TEST(Handout, AnSvgNameGivesTheFirstPictureAndWindowOptionsOpenNoWindow) {
  Folder folder("handout");
  // The display number is one no server is expected to have, so an attempt to open a window would
  // show up as a failed run.
  const ProgramRun r = runProgram({TRIANGULATE_BINARY, "-display", ":99999", "-geometry", "300x200",
                                   "--handout", folder.file("slika.svg")},
                                  example("pentagon.txt"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, example("pentagon.out"));
  EXPECT_EQ(r.err, handoutSaved(folder.file("slika.svg"), 1) + "\n");
  // 38 is the length of the XML declaration, compared from the file's first byte.
  EXPECT_EQ(folder.read("slika.svg").substr(0, 38), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}

TEST(Handout, ErrorsNameTheFileAndWhyAfterTheWholeConsoleText) {
  Folder folder("handout");
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::string message;
  };
  // The folder "nema" is never created, so the path fails at its parent.
  const std::string missing = folder.file("nema/koraci.pdf");
  const Case cases[] = {
      {"no file name", {"--handout"}, HANDOUT_NEEDS_NAME},
      {"a folder that does not exist",
       {"--handout", missing},
       "triangulate: ispis nije spremljen (" + missing + "): mapa ne postoji"},
      {"a folder for a name",
       {"--handout", folder.path()},
       "triangulate: ispis nije spremljen (" + folder.path() + "): to je mapa, ne datoteka"},
      {"a full disk",
       {"--handout", "/dev/full"},
       "triangulate: ispis nije spremljen (/dev/full): na disku nema mjesta"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv = {TRIANGULATE_BINARY};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const ProgramRun r = runProgram(argv, example("pentagon.txt"));
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_EQ(r.out, example("pentagon.out")) << c.what;
    EXPECT_EQ(r.err, c.message + "\n") << c.what;
  }
  struct stat device;
  ASSERT_EQ(stat("/dev/full", &device), 0) << "a failed write never removes what it wrote to";
  // Still a character device: neither removed nor replaced by an ordinary file of the same name.
  EXPECT_TRUE(S_ISCHR(device.st_mode));
}

}  // namespace
