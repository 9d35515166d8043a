// Malformed and degenerate input: the console text stays exactly what the dialogue
// defines (no error message is added), nothing is stored past the table, and every
// run ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "tests/support/checks/record_check.h"
#include "tests/support/console_run.h"
#include "tests/support/examples.h"
#include "tests/support/scene_text.h"

namespace {

std::string repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) {
    text += piece;
  }
  return text;
}

// Scene text after a run that adds no segment: the corners keep their seeds, so the minimum
// 1024,700 reads larger than the maximum 0,0.
const std::string NO_SEGMENTS = "| 1024,700 0,0";

// Each row is a whole run checked three ways: console text, scene and replay record. The squares
// near the ends of float's range differ in what survives: side 1e-20 gives products near 1e-40,
// subnormal but not zero, and at +-1e38 the products overflow to infinity with their sign intact,
// so both still yield an ear.
TEST(BadInput, Table) {
  struct Case {
    const char* name;
    std::string input;
    // Not always the count typed: 0 or below asks for none, and above 100 asks for 100. The typed
    // 99999999999, for example, keeps its low 32 bits, 1215752191, and is then held to 100.
    int prompted;       // vertices asked for
    // Table indices the ear search passed over, with all passes run together. In "pivot entered
    // twice" the first pass writes 0 1 2 and cuts entry 3; the second starts at 3 in a table of
    // four, writes 3 0 1 2, is back at its start and ends the run.
    std::string trace;  // what follows the prompts
    // The BLACK outline in table order, not typing order, then one YELLOW segment per ear cut;
    // after the bar come the two corners. The corners are taken per coordinate, so 3,1 and 1,2
    // give 1,1 3,2, neither of which is a vertex.
    std::string scene;
  };
  const Case cases[] = {
      {"empty input", "", 0, "", NO_SEGMENTS},
      {"only whitespace", " \n\t \r\n", 0, "", NO_SEGMENTS},
      {"count 0", "0\n", 0, "", NO_SEGMENTS},
      {"count 1", "1\n5 5\n", 1, "", "B 5,5 5,5; | 5,5 5,5"},
      {"count 2: only the pivot pass", "2\n3 1\n1 2\n", 2, "", "B 1,2 3,1; B 3,1 1,2; | 1,1 3,2"},
      {"count 3: no pass", "3\n0 0\n0 1\n1 0\n", 3, "",
       "B 0,0 1,0; B 1,0 0,1; B 0,1 0,0; | 0,0 1,1"},
      {"negative count", "-5\n1 1\n", 0, "", NO_SEGMENTS},
      // glibc stores the low 32 bits of an overlong count; this one becomes INT_MIN.
      // The ordering's loops never compute n - 1, which overflows for INT_MIN.
      {"count wrapping to INT_MIN", "2147483648\n1 1\n", 0, "", NO_SEGMENTS},
      {"count INT_MIN", "-2147483648\n", 0, "", NO_SEGMENTS},
      {"count too long for a long: -1", "9999999999999999999999\n", 0, "", NO_SEGMENTS},
      {"count wrapping past 100: all 100 vertices at the origin", "99999999999\n", 100,
       indices(0, 99), repeat("B 0,0 0,0; ", 100) + "| 0,0 0,0"},
      {"non-numeric count", "pet\n", 0, "", NO_SEGMENTS},
      {"non-numeric coordinate: it and all later ones stay 0", "3\n5 6\nx 7\n8 9\n", 3, "",
       "B 0,0 0,0; B 0,0 5,6; B 5,6 0,0; | 0,0 5,6"},
      // Its message looks past the comma: the reads stay where they stopped.
      {"a comma between x and y: it and all later ones stay 0", "3\n1 1\n2,1\n3 3\n", 3, "",
       "B 0,0 2,0; B 2,0 1,1; B 1,1 0,0; | 0,0 2,1"},
      {"input ends inside a vertex", "3\n1 2\n3", 3, "",
       "B 0,0 3,0; B 3,0 1,2; B 1,2 0,0; | 0,0 3,2"},
      {"nan coordinate", "4\n0 0\nnan 1\n2 0\n2 2\n", 4, "0\n",
       "B 0,0 nan,1; B nan,1 2,0; B 2,0 2,2; B 2,2 0,0; Y 0,0 2,0; | 0,0 2,2"},
      {"inf coordinate", "4\n0 0\ninf 1\n2 0\n2 2\n", 4, "",
       "B 0,0 2,0; B 2,0 inf,1; B inf,1 2,2; B 2,2 0,0; Y 2,2 2,0; | 0,0 inf,2"},
      {"-inf, and 1e39 rounding to inf", "4\n-inf 0\n1e39 1\n2 0\n2 2\n", 4, "0\n",
       "B -inf,0 2,0; B 2,0 2,2; B 2,2 inf,1; B inf,1 -inf,0; Y -inf,0 2,2; | -inf,0 inf,2"},
      {"hex float, signs, exponent, INFINITY, nan(...)", "3\n0x1p3 +.5\n-0 1e0\nINFINITY nan(12)\n",
       3, "", "B -0,1 8,0.5; B 8,0.5 inf,nan; B inf,nan -0,1; | -0,0.5 inf,1"},
      {"CRLF line ends and tabs", "4\r\n0\t0\r\n2 0\r\n2 2\r\n0 2\r\n", 4, "",
       "B 0,0 2,0; B 2,0 2,2; B 2,2 0,2; B 0,2 0,0; Y 0,2 2,0; | 0,0 2,2"},
      {"all points equal", "4\n1 1\n1 1\n1 1\n1 1\n", 4, indices(0, 3),
       repeat("B 1,1 1,1; ", 4) + "| 1,1 1,1"},
      {"pivot entered twice", "5\n0 0\n0 0\n4 0\n4 4\n0 4\n", 5, "0\n1\n2\n3\n0\n1\n2\n",
       "B 0,0 0,0; B 0,0 4,0; B 4,0 4,4; B 4,4 0,4; B 0,4 0,0; Y 4,0 0,4; | 0,0 4,4"},
      {"all on a vertical line", "4\n0 3\n0 1\n0 2\n0 0\n", 4, indices(0, 3),
       "B 0,0 0,1; B 0,1 0,2; B 0,2 0,3; B 0,3 0,0; | 0,0 0,3"},
      {"all on an oblique line", "4\n0 0\n3 3\n1 1\n2 2\n", 4, indices(0, 3),
       "B 0,0 1,1; B 1,1 2,2; B 2,2 3,3; B 3,3 0,0; | 0,0 3,3"},
      // The ray is the last direction: walked farthest first, it fans out from (4,0).
      {"many points on one ray from the pivot", "6\n0 0\n5 5\n1 1\n4 0\n2 2\n3 3\n", 6, "0\n",
       "B 0,0 4,0; B 4,0 5,5; B 5,5 3,3; B 3,3 2,2; B 2,2 1,1; B 1,1 0,0; "
       "Y 1,1 4,0; Y 4,0 3,3; Y 4,0 2,2; | 0,0 5,5"},
      {"square near +-1e38", "4\n-1e38 -1e38\n1e38 -1e38\n1e38 1e38\n-1e38 1e38\n", 4, "",
       "B -1e+38,-1e+38 1e+38,-1e+38; B 1e+38,-1e+38 1e+38,1e+38; "
       "B 1e+38,1e+38 -1e+38,1e+38; B -1e+38,1e+38 -1e+38,-1e+38; "
       "Y -1e+38,1e+38 1e+38,-1e+38; | -1e+38,-1e+38 1e+38,1e+38"},
      // The quotient 6e38 / 6e38 is inf / inf: its key is NaN and the vertex stays put.
      {"square near +-3e38: differences overflow",
       "4\n-3e38 -3e38\n3e38 -3e38\n3e38 3e38\n-3e38 3e38\n", 4, "",
       "B -3e+38,-3e+38 3e+38,-3e+38; B 3e+38,-3e+38 -3e+38,3e+38; "
       "B -3e+38,3e+38 3e+38,3e+38; B 3e+38,3e+38 -3e+38,-3e+38; "
       "Y 3e+38,3e+38 3e+38,-3e+38; | -3e+38,-3e+38 3e+38,3e+38"},
      // Products of subnormal differences round to 0: every turn looks straight.
      {"square of side 1e-40", "4\n0 0\n1e-40 0\n1e-40 1e-40\n0 1e-40\n", 4, indices(0, 3),
       "B 0,0 9.99995e-41,0; B 9.99995e-41,0 9.99995e-41,9.99995e-41; "
       "B 9.99995e-41,9.99995e-41 0,9.99995e-41; B 0,9.99995e-41 0,0; "
       "| 0,0 9.99995e-41,9.99995e-41"},
      {"square of side 1e-20", "4\n0 0\n1e-20 0\n1e-20 1e-20\n0 1e-20\n", 4, "",
       "B 0,0 1e-20,0; B 1e-20,0 1e-20,1e-20; B 1e-20,1e-20 0,1e-20; B 0,1e-20 0,0; "
       "Y 0,1e-20 1e-20,0; | 0,0 1e-20,1e-20"},
  };
  for (const Case& c : cases) {
    // The run has to come first: the scene and the record are globals, and the next two checks
    // read what it left there.
    EXPECT_EQ(runOn(c.input), prompts(c.prompted) + c.trace) << c.name;
    EXPECT_EQ(sceneText(), c.scene) << c.name;
    // Takes the expected trace, not the printed one, so the record is held to the table's figures
    // even when the text check fails.
    expectRecordMatches(c.trace, c.name);
  }
}

// The 100-vertex run is the baseline. The larger counts get 150 points, so the comparison relies
// on parabola(150) beginning with the points of parabola(100); reading stops after 100 vertices,
// so even the count 100000 does not run out of input.
TEST(BadInput, CountsAboveTheTableReadOnlyItsSize) {
  const std::string text100 = runOn("100\n" + parabola(100));
  const std::string scene100 = sceneText();
  EXPECT_EQ(text100.substr(0, prompts(100).size()), prompts(100));
  // 100 outline edges and 97 cuts, as clipping goes from 100 vertices down to 3.
  EXPECT_EQ(scene.segments.size(), 197u) << "a convex 100-gon has 97 diagonals";
  for (int count : {101, 150, 100000}) {
    EXPECT_EQ(runOn(std::to_string(count) + "\n" + parabola(150)), text100) << count;
    EXPECT_EQ(sceneText(), scene100) << count;
  }
}

// Runs every typing order of two polygons, 120 for the five points and 720 for the six. They have
// one and two reflex vertices, so the ear search has something to reject. The typed numbers do
// differ between orders, but neither the console text nor the scene text shows them.
TEST(BadInput, OrderOfEntryDoesNotMatter) {
  for (std::vector<std::string> points :
       {std::vector<std::string>{"0 0", "4 0", "2 1", "4 4", "0 4"},
        std::vector<std::string>{"0 0", "6 0", "3 1", "6 6", "3 5", "0 6"}}) {
    // next_permutation stops after the last order in ascending sequence, so starting anywhere but
    // the sorted order would skip some.
    std::sort(points.begin(), points.end());
    std::string first, firstScene;
    do {
      std::string input = std::to_string(points.size()) + "\n";
      for (const std::string& p : points) {
        input += p + "\n";
      }
      const std::string text = runOn(input);
      // The sorted order fills the baseline and is then compared with itself; every later order is
      // compared with it.
      if (first.empty()) {
        first = text;
        firstScene = sceneText();
      }
      // Stops at the first order that differs, and prints its input, rather than reporting
      // hundreds of failures with one cause.
      ASSERT_EQ(text, first) << input;
      ASSERT_EQ(sceneText(), firstScene) << input;
    } while (std::next_permutation(points.begin(), points.end()));
  }
}

// Bounds the time only; the output is not looked at. The collinear and equal tables fail the cone
// tests everywhere, so they end after one pass over 100 entries, while the random one can reach
// the edge scans and repeated cuts.
TEST(BadInput, WorstFullTablesFinishFast) {
  // The fixed seed gives the same table on each run with a given standard library, so a slow case
  // can be repeated.
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> coordinate(-1000, 1000);
  std::string random = "100\n", collinear = "100\n", equal = "100\n";
  for (int k = 0; k < 100; ++k) {
    random += std::to_string(coordinate(rng)) + " " + std::to_string(coordinate(rng)) + "\n";
    collinear += std::to_string(k) + " 0\n";
    equal += "7 7\n";
  }
  for (const std::string& input : {random, collinear, equal}) {
    // A steady clock, so that an adjustment of the system time during the run cannot distort the
    // measurement.
    const auto start = std::chrono::steady_clock::now();
    runOn(input);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took.count(), 1.0);
  }
}

}  // namespace
