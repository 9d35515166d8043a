// Whole console runs on inputs with several points on the last ray, which the outline
// must not run back over, and with cuts that would cross an edge at a fraction of a
// degree, which the ear test must see: the exact trace, outline and diagonals, and for
// points in general position the exact triangulation check.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/checks/triangulation_check.h"
#include "tests/support/console_run.h"
#include "tests/support/scene_text.h"

namespace {

std::vector<Point> pointsOf(const std::string& input) {
  std::istringstream in(input);
  int n = 0;
  in >> n;
  std::vector<Point> points(n);
  for (Point& p : points) {
    in >> p.x >> p.y;
  }
  return points;
}

TEST(TriangulationCases, LastRayAndShallowCrossings) {
  struct Case {
    const char* name;
    std::string input;
    const char* trace;
    const char* segments;
    bool generalPosition;
  };
  const Case cases[] = {
      // Nearer first, the closing edge would run back over (0,1): (2,2)-(0,1)-(0,2)-(0,0).
      {"a point on the last ray", "5\n0 0\n2 0\n2 2\n0 2\n0 1\n", "",
       "B 0,0 2,0; B 2,0 2,2; B 2,2 0,2; B 0,2 0,1; B 0,1 0,0; Y 0,1 2,0; Y 0,1 2,2", false},
      {"three on the last ray", "6\n0 0\n4 0\n4 4\n0 1\n0 2\n0 3\n", "0\n",
       "B 0,0 4,0; B 4,0 4,4; B 4,4 0,3; B 0,3 0,2; B 0,2 0,1; B 0,1 0,0; "
       "Y 0,1 4,0; Y 0,1 4,4; Y 4,4 0,2",
       false},
      // The first ray keeps nearer first: it is walked away from the pivot.
      {"points on the first and the last ray", "6\n0 1\n2 -2\n0 0\n1 -1\n3 0\n0 3\n", "",
       "B 0,0 1,-1; B 1,-1 2,-2; B 2,-2 3,0; B 3,0 0,3; B 0,3 0,1; B 0,1 0,0; "
       "Y 0,1 1,-1; Y 0,1 2,-2; Y 0,1 3,0",
       false},
      // (408,0)-(1,128) would be the first cut, but it crosses (23,121)-(119,91) at 0.10
      // degrees and (119,91)-(292,36) at 0.18.
      {"shallow crossing", "6\n408 0\n292 36\n119 91\n23 121\n0 130\n1 128\n", "0\n",
       "B 0,130 1,128; B 1,128 23,121; B 23,121 119,91; B 119,91 292,36; B 292,36 408,0; "
       "B 408,0 0,130; Y 0,130 23,121; Y 0,130 119,91; Y 0,130 292,36",
       true},
      // The shallow cut (316,592)-(29,238), which crosses an edge, would leave a polygon
      // with no ear at all.
      {"shallow crossing that would leave a pass with no ear",
       "8\n40 252\n18 225\n29 238\n300 571\n217 467\n277 543\n316 592\n154 387\n", "0\n",
       "B 18,225 29,238; B 29,238 154,387; B 154,387 217,467; B 217,467 300,571; "
       "B 300,571 40,252; B 40,252 277,543; B 277,543 316,592; B 316,592 18,225; "
       "Y 18,225 154,387; Y 18,225 217,467; Y 18,225 300,571; Y 18,225 40,252; "
       "Y 18,225 277,543",
       true},
      // (-971,-782), (-896,-722) and (-821,-662) lie on one line, 75 and 60 apart: the
      // second cut is (-896,-722)-(553,448); (-971,-782)-(-821,-662) would run through
      // (-896,-722), and only the tolerance of the crossing test tells them apart.
      {"three points on a line and a diagonal that would run through the middle one",
       "5\n-821 -662\n-896 -722\n-971 -782\n553 448\n-648 -525\n", "0\n1\n",
       "B -971,-782 -648,-525; B -648,-525 -896,-722; B -896,-722 -821,-662; "
       "B -821,-662 553,448; B 553,448 -971,-782; Y -971,-782 -896,-722; Y -896,-722 553,448",
       false},
      // (2,1) twice on the first ray: a cut's verdict is blocked by edge 0, the
      // duplicate's zero-length edge, which must count as a crossing like any other.
      {"a duplicate vertex on the first ray", "5\n0 0\n2 1\n2 1\n3 3\n1 3\n",
       "0\n1\n2\n3\n0\n1\n2\n3\n",
       "B 0,0 2,1; B 2,1 2,1; B 2,1 3,3; B 3,3 1,3; B 1,3 0,0; Y 3,3 0,0", false},
      // At 1e-22 the ear test's float figures underflow: the filter's bound must still
      // leave the undecided pairs to the exact test.
      {"seven points near 1e-22",
       "7\n6.90727161e-24 3.99342405e-23\n8.22642643e-23 9.83159997e-23\n"
       "3.65953718e-24 6.74704276e-23\n3.41285935e-23 7.51219744e-23\n"
       "1.44285247e-23 6.54756445e-23\n8.80713913e-23 7.19677299e-23\n"
       "7.1846807e-23 9.92686912e-23\n",
       "0\n1\n2\n3\n4\n5\n0\n1\n2\n",
       "B 3.65953718e-24,6.74704276e-23 6.90727161e-24,3.99342405e-23; "
       "B 6.90727161e-24,3.99342405e-23 1.44285247e-23,6.54756445e-23; "
       "B 1.44285247e-23,6.54756445e-23 8.80713913e-23,7.19677299e-23; "
       "B 8.80713913e-23,7.19677299e-23 3.41285935e-23,7.51219744e-23; "
       "B 3.41285935e-23,7.51219744e-23 8.22642643e-23,9.8316e-23; "
       "B 8.22642643e-23,9.8316e-23 7.1846807e-23,9.92686912e-23; "
       "B 7.1846807e-23,9.92686912e-23 3.65953718e-24,6.74704276e-23; "
       "Y 1.44285247e-23,6.54756445e-23 3.41285935e-23,7.51219744e-23",
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(runOn(c.input), prompts(static_cast<int>(pointsOf(c.input).size())) + c.trace)
        << c.name;
    EXPECT_EQ(segmentsText(scene.segments), c.segments) << c.name;
    const std::vector<Point> points = pointsOf(c.input);
    EXPECT_EQ(check::generalPosition(points), c.generalPosition) << c.name;
    if (c.generalPosition) {
      EXPECT_EQ(check::triangulationFault(points, scene.segments), "") << c.name;
    }
  }
}

}  // namespace
