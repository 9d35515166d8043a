// What each replay step shows, from the record of a real console run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/console_run.h"
#include "tests/support/examples.h"
#include "tests/support/scene_text.h"
#include "tests/support/step_text.h"
#include "viewer/replay/caption_wrap.h"
#include "viewer/replay/step_contents.h"

namespace {

// One letter a vertex, in the step's order: P plain, V pivot, E ear, N no ear, S passed
// over, C cut, + and - a neighbour's new flag (ear, no ear), R removed.
std::string marks(const ReplayStep& step) {
  std::string text;
  for (const StepVertex& v : step.vertices) {
    // The mark's enum value is the index into the letters, so they must stand in the order of the
    // enumerators, and a new mark needs its letter here.
    text += "PVENSC+-R"[static_cast<int>(v.mark)];
  }
  return text;
}

// Joins the labels with spaces and writes an empty one as "_", so a vertex without a label still
// holds its place: four entries left and one removed read "0 1 2 3 _".
std::string labels(const ReplayStep& step) {
  std::string text;
  for (const StepVertex& v : step.vertices) {
    text += (text.empty() ? "" : " ") + (v.label.empty() ? std::string("_") : v.label);
  }
  return text;
}

// What one step must show. The marks and labels have one entry for each vertex of the step and are
// empty on the finished step, which has no vertices of its own.
struct StepWant {
  StepKind kind;
  std::vector<std::string> caption;
  std::string marks;
  std::string labels;
  std::vector<int> passedOver;
};

// Runs the input once, then builds each step from the record that run left in triangulationRecord,
// which the caller can go on reading afterwards. The ASSERT on the count guards the walk over the
// wanted steps, but it returns from this helper alone, not from the test that called it. The trace
// counts steps from 1, as the captions' last line does.
void expectSteps(const std::string& input, const std::vector<StepWant>& want) {
  runOn(input);
  ASSERT_EQ(stepCount(triangulationRecord), static_cast<int>(want.size()));
  for (std::size_t s = 0; s < want.size(); ++s) {
    SCOPED_TRACE(testing::Message() << "step " << s + 1);
    const ReplayStep step = replayStep(triangulationRecord, static_cast<int>(s));
    EXPECT_EQ(step.kind, want[s].kind);
    EXPECT_EQ(step.caption, want[s].caption);
    EXPECT_EQ(marks(step), want[s].marks);
    EXPECT_EQ(labels(step), want[s].labels);
    EXPECT_EQ(step.passedOver, want[s].passedOver);
  }
}

// The last direction holds one vertex: nothing is walked farthest first.
const char* const ORDERING_RULE =
    "ostale po smjeru iz pivota, suprotno od smjera kazaljke na satu; na istoj zraci prvo bliza";
// The ordinary second half of the ordering's caption. Input whose points all lie on one ray, or
// all in the pivot, gets other words, since nothing can be seen all round from such a pivot.
const char* const STAR_SHAPED =
    "mnogokut je zvjezdast oko pivota: iz pivota se vidi svako teme; broj je mjesto u tablici";
const char* const OUTLINE = "obris i prvi test uha: zeleno teme je uho, crveno nije";
const char* const EAR_IS = "teme je uho ako je spojnica njegovih susjeda dijagonala mnogokuta";
// Stands in the caption of a pass that cuts an ear; a pass without one has no colours to explain
// and leaves it out.
const char* const PASS_LEGEND =
    "plavi okvir: preskoceno; narancasto: uho i njegov trokut; crni okvir: nova oznaka";
const char* const NUMBERED =
    "dijagonale numerirane redom kojim su nastale; svaki trokut ima svoju boju";
// Said when the clipping got down to three vertices, also when the input had no more than three.
// After a pass without an ear the finished step counts the vertices left instead.
const char* const THREE_LEFT = "ostala su tri temena: triangulacija je gotova";

// Five vertices take 5 - 3 = 2 passes, and with the three steps before them and the finished one
// that makes 6. In the first pass vertex 0 is both passed over and a neighbour of the cut: its
// mark is the new flag, +, while passedOver still lists it. That pass makes entry 0 an ear, yet
// the second cuts entry 1, because its search starts from 1.
TEST(StepContents, Pentagon) {
  // Typed (4,4) (2,1) (0,4) (4,0) (0,0); ordered (0,0) (4,0) (2,1) (4,4) (0,4).
  expectSteps(PENTAGON_INPUT,
              {
                  {StepKind::TYPED_POINTS,
                   {"upisane tocke: 5, numerirane redom kojim su upisane",
                    "obrisa jos nema: sljedeci korak poreda tocke oko pivota", "korak 1 od 6"},
                   "PPPPP",
                   "1. 2. 3. 4. 5.",
                   {}},
                  {StepKind::ORDERING,
                   {"poredak: pivot je 5. tocka (0, 0), krajnja lijeva (od takvih najniza)",
                    ORDERING_RULE, STAR_SHAPED, "korak 2 od 6"},
                   "VPPPP",
                   "0 1 2 3 4",
                   {}},
                  {StepKind::OUTLINE,
                   {OUTLINE, EAR_IS, "usi: 1 3 4", "korak 3 od 6"},
                   "NENEE",
                   "0 1 2 3 4",
                   {}},
                  {StepKind::PASS,
                   {"prolaz 1: preskocena temena 0, uho 1",
                    "trazenje od 0: uho 1 se odreze, nova dijagonala 0-2, od 5. tocke (0, 0) do 2. "
                    "tocke (2, 1)",
                    "nove oznake susjeda: 0 uho, 2 uho; zatim se temena iza 1 pomaknu jedno mjesto "
                    "naprijed",
                    PASS_LEGEND, "korak 4 od 6"},
                   "+C+EE",
                   "0 1 2 3 4",
                   {0}},
                  // Renumbered: (4,0) is gone and (2,1) is entry 1 now.
                  {StepKind::PASS,
                   {"prolaz 2: uho 1",
                    "trazenje od 1: uho 1 se odreze, nova dijagonala 0-2, od 5. tocke (0, 0) do 1. "
                    "tocke (4, 4)",
                    "nove oznake susjeda: 0 nije uho, 2 nije uho; zatim se temena iza 1 pomaknu "
                    "jedno mjesto naprijed",
                    PASS_LEGEND, "korak 5 od 6"},
                   "-C-ER",
                   "0 1 2 3 _",
                   {}},
                  {StepKind::FINISHED,
                   {"gotovo: 3 trokuta", NUMBERED, THREE_LEFT, "korak 6 od 6"},
                   "",
                   "",
                   {}},
              });
}

// Three passes in a row cut entry 1, each time another point, because the entries behind the cut
// move up by one: (6,0), then (3,1), then (6,6). The removed vertices collect at the end of the
// step's list without a label, one R after the second pass's cut is prepared and two on the third,
// so the list keeps six entries throughout.
TEST(StepContents, SixVertexStar) {
  expectSteps("6\n0 0\n6 0\n3 1\n6 6\n3 5\n0 6\n",
              {
                  {StepKind::TYPED_POINTS,
                   {"upisane tocke: 6, numerirane redom kojim su upisane",
                    "obrisa jos nema: sljedeci korak poreda tocke oko pivota", "korak 1 od 7"},
                   "PPPPPP",
                   "1. 2. 3. 4. 5. 6.",
                   {}},
                  {StepKind::ORDERING,
                   {"poredak: pivot je 1. tocka (0, 0), krajnja lijeva (od takvih najniza)",
                    ORDERING_RULE, STAR_SHAPED, "korak 2 od 7"},
                   "VPPPPP",
                   "0 1 2 3 4 5",
                   {}},
                  {StepKind::OUTLINE,
                   {OUTLINE, EAR_IS, "usi: 1 3 5", "korak 3 od 7"},
                   "NENENE",
                   "0 1 2 3 4 5",
                   {}},
                  {StepKind::PASS,
                   {"prolaz 1: preskocena temena 0, uho 1",
                    "trazenje od 0: uho 1 se odreze, nova dijagonala 0-2, od 1. tocke (0, 0) do 3. "
                    "tocke (3, 1)",
                    "nove oznake susjeda: 0 uho, 2 uho; zatim se temena iza 1 pomaknu jedno mjesto "
                    "naprijed",
                    PASS_LEGEND, "korak 4 od 7"},
                   "+C+ENE",
                   "0 1 2 3 4 5",
                   {0}},
                  {StepKind::PASS,
                   // The same indices as the pass before: the typed points tell the two apart.
                   {"prolaz 2: uho 1",
                    "trazenje od 1: uho 1 se odreze, nova dijagonala 0-2, od 1. tocke (0, 0) do 4. "
                    "tocke (6, 6)",
                    "nove oznake susjeda: 0 nije uho, 2 uho; zatim se temena iza 1 pomaknu jedno "
                    "mjesto naprijed",
                    PASS_LEGEND, "korak 5 od 7"},
                   "-C+NER",
                   "0 1 2 3 4 _",
                   {}},
                  {StepKind::PASS,
                   {"prolaz 3: uho 1",
                    "trazenje od 1: uho 1 se odreze, nova dijagonala 0-2, od 1. tocke (0, 0) do 5. "
                    "tocke (3, 5)",
                    "nove oznake susjeda: 0 nije uho, 2 nije uho; zatim se temena iza 1 pomaknu "
                    "jedno mjesto naprijed",
                    PASS_LEGEND, "korak 6 od 7"},
                   "-C-ERR",
                   "0 1 2 3 _ _",
                   {}},
                  {StepKind::FINISHED,
                   {"gotovo: 4 trokuta", NUMBERED, THREE_LEFT, "korak 7 od 7"},
                   "",
                   "",
                   {}},
              });
}

TEST(StepContents, PassStepPicture) {
  runOn("6\n0 0\n6 0\n3 1\n6 6\n3 5\n0 6\n");
  // The second pass is the first that has something from before it to draw: a diagonal and a
  // triangle left by the first. The outline stays whole, all six edges, although (6,0) is already
  // cut off.
  const ReplayStep step = replayStep(triangulationRecord, FIRST_PASS_STEP + 1);
  // The outline, the first diagonal in yellow, this pass's in orange.
  EXPECT_EQ(stepSegmentsText(step.segments),
            "B 0,0 6,0; B 6,0 3,1; B 3,1 6,6; B 6,6 3,5; B 3,5 0,6; B 0,6 0,0; Y 0,0 3,1; "
            "O 0,0 6,6");
  // The triangles come in the order of the cuts, the current pass's last. Each one's b is the
  // ear's own vertex, between its neighbours a and c.
  ASSERT_EQ(step.triangles.size(), 2u);
  const StepTriangle& earlier = step.triangles[0];
  EXPECT_EQ(earlier.b.x, 6);  // the first ear, (6,0), in its own tint
  // An ear cut earlier wears the tint of its place among the cuts, counted from 0; the ear of the
  // shown pass has the one colour of earFill instead.
  EXPECT_EQ(earlier.fill.r, earTint(0).r);
  const StepTriangle& ear = step.triangles[1];  // (0,0) (3,1) (6,6): the ear at (3,1)
  EXPECT_EQ(ear.a.x, 0);
  EXPECT_EQ(ear.b.x, 3);
  EXPECT_EQ(ear.b.y, 1);
  EXPECT_EQ(ear.c.x, 6);
  EXPECT_EQ(ear.fill.g, earFill().g);
  // Rays belong to the ordering's step and numbers to the finished one; neither may show through
  // on a pass.
  EXPECT_TRUE(step.rays.empty());
  EXPECT_TRUE(step.numbers.empty());
}

TEST(StepContents, OrderingStepHasARayToEveryOtherVertex) {
  runOn(PENTAGON_INPUT);
  const ReplayStep step = replayStep(triangulationRecord, 1);
  ASSERT_EQ(step.rays.size(), 4u);
  // The ends follow the ordered table, not the typing: (4,4) was typed first but comes third, as
  // its direction at 45 degrees lies after (4,0) at 0 and (2,1) at about 27. Small whole numbers
  // are exact in a float, so the checks compare without a tolerance.
  const float ends[4][2] = {{4, 0}, {2, 1}, {4, 4}, {0, 4}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(step.rays[i].a.x, 0) << i;
    EXPECT_EQ(step.rays[i].a.y, 0) << i;
    EXPECT_EQ(step.rays[i].b.x, ends[i][0]) << i;
    EXPECT_EQ(step.rays[i].b.y, ends[i][1]) << i;
  }
  EXPECT_TRUE(step.segments.empty()) << "no outline before the outline step";
}

// Three vertices on the last direction, straight above the pivot: the ordering's step
// numbers them farthest first, so the closing edge runs back over none of them.
TEST(StepContents, OrderingStepOnTheLastRay) {
  // Four points share the smallest x, 0, and the lowest of them, (0,0), typed second, is the
  // pivot. The three above it are typed as 4, 9, 6, in neither order of distance, so the wanted 9,
  // 6, 4 has to come from sorting. Nearest first would end at (0,9), and the closing edge to the
  // pivot would run back over (0,6) and (0,4).
  runOn("5\n0 4\n0 0\n0 9\n2 1\n0 6\n");
  const ReplayStep step = replayStep(triangulationRecord, 1);
  ASSERT_EQ(step.vertices.size(), 5u);
  const float want[5][2] = {{0, 0}, {2, 1}, {0, 9}, {0, 6}, {0, 4}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(step.vertices[i].point.x, want[i][0]) << i;
    EXPECT_EQ(step.vertices[i].point.y, want[i][1]) << i;
    EXPECT_EQ(step.vertices[i].label, std::to_string(i));
  }
  EXPECT_EQ(step.caption[0],
            "poredak: pivot je 2. tocka (0, 0), krajnja lijeva (od takvih najniza)");
  // The clause about the last ray appears because that ray holds more than one vertex here;
  // ORDERING_RULE, for a last ray with a single vertex, ends before it.
  EXPECT_EQ(step.caption[1],
            "ostale po smjeru iz pivota, suprotno od smjera kazaljke na satu; na istoj zraci "
            "prvo bliza, na zadnjoj prvo dalja");
}

TEST(StepContents, FinishedStepNumbersTheDiagonalsAndTintsEveryTriangle) {
  runOn("6\n0 0\n6 0\n3 1\n6 6\n3 5\n0 6\n");
  const ReplayStep step = replayStep(triangulationRecord, stepCount(triangulationRecord) - 1);
  ASSERT_EQ(step.numbers.size(), 3u);
  // The diagonals run from (0,0) to (3,1), (6,6) and (3,5), in the order they were cut, and each
  // number sits halfway: (3,1) gives (1.5, 0.5). Halves are exact in a float, so equality holds.
  const float midpoints[3][2] = {{1.5f, 0.5f}, {3, 3}, {1.5f, 2.5f}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(step.numbers[k].text, std::to_string(k + 1));
    EXPECT_EQ(step.numbers[k].at.x, midpoints[k][0]) << k;
    EXPECT_EQ(step.numbers[k].at.y, midpoints[k][1]) << k;
  }
  ASSERT_EQ(step.triangles.size(), 4u) << "three cut ears and the last triangle";
  for (std::size_t i = 0; i < step.triangles.size(); ++i) {
    // With j below i each pair is compared once, six pairs for four triangles. Two tints clash
    // only if all three channels agree.
    for (std::size_t j = 0; j < i; ++j) {
      const Rgb a = step.triangles[i].fill, b = step.triangles[j].fill;
      EXPECT_FALSE(a.r == b.r && a.g == b.g && a.b == b.b) << "tints " << i << " and " << j;
    }
  }
}

// Ordered: (-498,-242) (-365,-463) (-142,-131) (66,-34) (248,42) (-371,-193) (-473,-25).
// Pass 1 cuts entry 0, pass 2 entry 3, (248,42), and pass 3 entry 4, (-473,-25), the
// last of the five then left; pass 4 shows the four that remain and all three removed,
// in the ordered table's order.
TEST(StepContents, AnEarCutAtTheLastEntryStaysRemovedOnTheLaterPasses) {
  runOn("7\n-371 -193\n248 42\n-473 -25\n-142 -131\n-365 -463\n-498 -242\n66 -34\n");
  // Seven vertices take four passes: three steps come before the first pass and one after the
  // last, 3 + 4 + 1 = 8.
  ASSERT_EQ(stepCount(triangulationRecord), FIRST_PASS_STEP + 4 + 1);
  const ReplayStep pass3 = replayStep(triangulationRecord, FIRST_PASS_STEP + 2);
  EXPECT_EQ(pass3.caption.front(), "prolaz 3: preskocena temena 3, uho 4");
  const ReplayStep pass4 = replayStep(triangulationRecord, FIRST_PASS_STEP + 3);
  EXPECT_EQ(pass4.caption.front(), "prolaz 4: uho 0");
  // The cut at entry 0 has its neighbours on both ends of the four left, entries 1 and 3, so the
  // new flags must wrap round the table: C at 0, - at 1 and 3, and entry 2 keeps the flag it had.
  EXPECT_EQ(marks(pass4), "C-E-RRR");
  EXPECT_EQ(labels(pass4), "0 1 2 3 _ _ _");
  // The first four are the table as this pass finds it. The pivot (-498,-242) went in the first
  // pass, so entry 0 is now (-365,-463), and the pivot stands among the removed.
  const float want[7][2] = {{-365, -463}, {-142, -131}, {66, -34},  {-371, -193},
                            {-498, -242}, {248, 42},    {-473, -25}};
  ASSERT_EQ(pass4.vertices.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(pass4.vertices[i].point.x, want[i][0]) << i;
    EXPECT_EQ(pass4.vertices[i].point.y, want[i][1]) << i;
  }
}

// The pass that finds no ear is still recorded and gets a step, hence 3 + 1 + 1 = 5. It passes
// over every vertex, so all four are marked S, and the finished step reports four vertices left
// and no triangle.
TEST(StepContents, CollinearNoEarPass) {
  expectSteps("4\n0 0\n1 0\n2 0\n3 0\n",
              {
                  {StepKind::TYPED_POINTS,
                   {"upisane tocke: 4, numerirane redom kojim su upisane",
                    "obrisa jos nema: sljedeci korak poreda tocke oko pivota", "korak 1 od 5"},
                   "PPPP",
                   "1. 2. 3. 4.",
                   {}},
                  // Every vertex on one ray: nothing is walked farthest first, and the
                  // outline has no area.
                  {StepKind::ORDERING,
                   {"poredak: pivot je 1. tocka (0, 0), krajnja lijeva (od takvih najniza)",
                    "sve ostale leze na istoj zraci iz pivota: poredane su od blize prema daljoj",
                    "obris ide do najdalje i istom crtom natrag: mnogokut nema povrsine; broj "
                    "je mjesto u tablici",
                    "korak 2 od 5"},
                   "VPPP",
                   "0 1 2 3",
                   {}},
                  {StepKind::OUTLINE,
                   {OUTLINE, EAR_IS, "nijedno teme nije uho", "korak 3 od 5"},
                   "NNNN",
                   "0 1 2 3",
                   {}},
                  {StepKind::PASS,
                   {"prolaz 1: preskocena temena 0 1 2 3, nema uha",
                    "nijedno teme nije uho: triangulacija ovdje zavrsava; preostalih temena: 4",
                    "korak 4 od 5"},
                   "SSSS",
                   "0 1 2 3",
                   {0, 1, 2, 3}},
                  {StepKind::FINISHED,
                   {"gotovo: nema trokuta",
                    "nakon prolaza bez uha 4 temena ostala su bez triangulacije", "korak 5 od 5"},
                   "",
                   "",
                   {}},
              });
  // Reads the record that expectSteps left behind; the input is not run again.
  const ReplayStep pass = replayStep(triangulationRecord, FIRST_PASS_STEP);
  EXPECT_TRUE(pass.triangles.empty()) << "no ear to fill";
  // Four vertices give four outline edges, the closing one included, so a fifth segment would be a
  // diagonal.
  EXPECT_EQ(pass.segments.size(), 4u) << "no diagonal";
}

// The finished step after a pass without an ear counts the vertices left in the plural
// its number takes: the record of a pass that cut nothing with n entries.
TEST(StepContents, TheVerticesLeftTakeTheirPlural) {
  struct Case {
    int left;
    const char* line;
  };
  // The numbers are picked by their ending. 21 takes the singular, 4 and 22 the form for two to
  // four, 5 and 100 the form for many; 12 ends in 2 but belongs with the many, so the last digit
  // alone does not decide.
  const Case cases[] = {
      {4, "nakon prolaza bez uha 4 temena ostala su bez triangulacije"},
      {5, "nakon prolaza bez uha 5 temena ostalo je bez triangulacije"},
      {12, "nakon prolaza bez uha 12 temena ostalo je bez triangulacije"},
      {21, "nakon prolaza bez uha 21 teme ostalo je bez triangulacije"},
      {22, "nakon prolaza bez uha 22 temena ostala su bez triangulacije"},
      {100, "nakon prolaza bez uha 100 temena ostalo je bez triangulacije"},
  };
  for (const Case& c : cases) {
    static TriangulationRecord record;
    // The static record is one object shared by the cases, so it is emptied before each is filled
    // in.
    record = TriangulationRecord();
    record.ordering.count = c.left;
    record.clipping.count = c.left;
    for (int i = 0; i < c.left; ++i) {
      record.ordering.order[i] = i + 1;
      // The points lie on a parabola, (0,0) (1,1) (2,4) and so on, so no three are on one line and
      // the outline has an area.
      record.ordering.typed[i] = Point(static_cast<float>(i), static_cast<float>(i * i));
    }
    record.clipping.passCount = 1;
    // A cut of -1 is how the record says that a pass found no ear; together with a clipping count
    // above three it leads to the line under test.
    record.clipping.passes[0].cut = -1;
    const ReplayStep finished = replayStep(record, stepCount(record) - 1);
    ASSERT_EQ(finished.caption.size(), 3u) << c.left;
    EXPECT_EQ(finished.caption[1], c.line);
  }
}

// Degenerate input said as it is: a nan leaves the pivot's place undefined; a single
// vertex, or every vertex at one point, has no directions and no star shape; three
// points on one line make one triangle without area.
TEST(StepContents, DegenerateInputSaidTruly) {
  struct Case {
    const char* name;
    std::string input;
    int step;  // 1: the ordering, -1: the finished step
    std::vector<std::string> caption;
  };
  // A nan compares false with every number, so "leftmost" has no answer in the first case,
  // although -inf is in the input. None of these inputs has more than three vertices, so there is
  // no pass and the finished step is the fourth.
  const Case cases[] = {
      {"a nan vertex first",
       "3\nnan 1\n-inf 3\n2 2\n",
       1,
       {"poredak: pivot je 1. tocka (nan, 1); zbog vrijednosti nan mjesto pivota nije odredeno",
        "ostale po smjeru iz pivota, suprotno od smjera kazaljke na satu; na istoj zraci prvo "
        "bliza",
        "mnogokut je zvjezdast oko pivota: iz pivota se vidi svako teme; broj je mjesto u "
        "tablici",
        "korak 2 od 4"}},
      {"one vertex",
       "1\n3 3\n",
       1,
       {"poredak: pivot je 1. tocka (3, 3), krajnja lijeva (od takvih najniza)",
        "nema drugih tocaka; broj je mjesto u tablici", "korak 2 od 4"}},
      {"every vertex at one point",
       "3\n1 1\n1 1\n1 1\n",
       1,
       {"poredak: pivot je 1. tocka (1, 1), krajnja lijeva (od takvih najniza)",
        "sve tocke leze u pivotu: nijedna nema smjer iz njega; broj je mjesto u tablici",
        "korak 2 od 4"}},
      {"three points on a line",
       "3\n0 0\n1 0\n2 0\n",
       -1,
       {"gotovo: 1 trokut bez povrsine: sva temena leze na jednom pravcu", THREE_LEFT,
        "korak 4 od 4"}},
  };
  for (const Case& c : cases) {
    runOn(c.input);
    // The finished step's index depends on the number of passes, so -1 can be turned into it only
    // after the input has run.
    const int step = c.step < 0 ? stepCount(triangulationRecord) - 1 : c.step;
    EXPECT_EQ(replayStep(triangulationRecord, step).caption, c.caption) << c.name;
  }
}

TEST(StepContents, SteppingPastEitherEndStaysThere) {
  runOn(PENTAGON_INPUT);
  const int count = stepCount(triangulationRecord);
  ASSERT_EQ(count, 6);
  int step = 0;
  step = stepBack(step);
  EXPECT_EQ(step, 0);
  for (int k = 0; k < 10; ++k) {
    // Ten presses on six steps: the first five go from 0 to 5, the other five must change nothing.
    step = stepForward(step, count);
  }
  EXPECT_EQ(step, count - 1);
  EXPECT_EQ(stepBack(step), count - 2);
  // A step number outside the range shows the nearest end.
  EXPECT_EQ(replayStep(triangulationRecord, -3).kind, StepKind::TYPED_POINTS);
  EXPECT_EQ(replayStep(triangulationRecord, count + 5).kind, StepKind::FINISHED);
  // The caption's last line holds the step's number, so equal captions show that the number is
  // brought into range before the text is made: it says step 6 of 6, not 11 of 6.
  EXPECT_EQ(replayStep(triangulationRecord, count + 5).caption,
            replayStep(triangulationRecord, count - 1).caption);
}

TEST(StepContents, EmptyAndTinyPolygons) {
  struct Case {
    const char* name;
    std::string input;
    int steps;
    const char* finished;
    std::size_t painted;  // triangles on the finished step
  };
  // The step count is 3 before the passes, n - 3 passes and 1 finished: 4 vertices give 5 and 23
  // give 24. With three vertices or fewer there is no pass and the count stays at 4. The repeated
  // vertex has one pass that cuts nothing, so it also has 5 steps, but no triangle.
  const Case cases[] = {
      {"no vertices", "0\n", 4, "gotovo: nema trokuta", 0},
      {"one vertex", "1\n3 3\n", 4, "gotovo: nema trokuta", 0},
      {"triangle: no pass", "3\n0 0\n1 0\n0 1\n", 4, "gotovo: 1 trokut", 1},
      {"square: one pass", "4\n0 0\n2 0\n2 2\n0 2\n", 5, "gotovo: 2 trokuta", 2},
      // A convex polygon of n vertices gives n - 2 triangles; 11 to 14 take "trokuta",
      // 21 "trokut" again.
      {"13 vertices", "13\n" + parabola(13), 14, "gotovo: 11 trokuta", 11},
      {"14 vertices", "14\n" + parabola(14), 15, "gotovo: 12 trokuta", 12},
      {"15 vertices", "15\n" + parabola(15), 16, "gotovo: 13 trokuta", 13},
      {"23 vertices", "23\n" + parabola(23), 24, "gotovo: 21 trokut", 21},
      // Four vertices left after a pass with no ear: nothing is painted, and nothing is
      // counted.
      {"a repeated vertex: no ear", "4\n9 3\n9 3\n3 -6\n12 4\n", 5, "gotovo: nema trokuta", 0},
  };
  for (const Case& c : cases) {
    runOn(c.input);
    ASSERT_EQ(stepCount(triangulationRecord), c.steps) << c.name;
    // Each step has to say something, even with no vertices at all, where there is neither pivot
    // nor ear to speak of.
    for (int s = 0; s < c.steps; ++s) {
      EXPECT_FALSE(replayStep(triangulationRecord, s).caption.empty()) << c.name << " " << s;
    }
    const ReplayStep finished = replayStep(triangulationRecord, c.steps - 1);
    EXPECT_EQ(finished.caption.front(), c.finished) << c.name;
    EXPECT_EQ(finished.triangles.size(), c.painted) << c.name;
  }
}

TEST(StepContents, CrowdedStepsLeaveTheLabelsOff) {
  runOn("100\n" + parabola(100));
  // 100 - 3 = 97 passes and the finished step; the number of steps grows with the polygon even
  // where the labels are left off.
  EXPECT_EQ(stepCount(triangulationRecord), FIRST_PASS_STEP + 97 + 1);
  EXPECT_FALSE(replayStep(triangulationRecord, 0).labelsByDefault);
  runOn(PENTAGON_INPUT);
  EXPECT_TRUE(replayStep(triangulationRecord, 0).labelsByDefault);
  // Above 30 vertices they are off: 30 still has them.
  runOn("30\n" + parabola(30));
  EXPECT_TRUE(replayStep(triangulationRecord, 0).labelsByDefault) << 30;
  runOn("31\n" + parabola(31));
  EXPECT_FALSE(replayStep(triangulationRecord, 0).labelsByDefault) << 31;
}

// While a crowded step's labels are off its caption says how to show them, just before
// the step count; with l on, or on a step that labels anyway, the caption is the step's.
TEST(StepContents, ACrowdedStepsCaptionNamesL) {
  runOn("31\n" + parabola(31));
  const ReplayStep crowded = replayStep(triangulationRecord, 2);
  std::vector<std::string> want = crowded.caption;
  // One before the end is the step count's place, so the hint goes in ahead of it. The insertion
  // works on a copy, which leaves crowded.caption as it was for the check with the labels on.
  want.insert(want.end() - 1, "oznake su skrivene jer temena ima vise od 30: tipka l ih pokazuje");
  EXPECT_EQ(shownCaption(crowded, false), want);
  EXPECT_EQ(shownCaption(crowded, true), crowded.caption);
  runOn("30\n" + parabola(30));
  const ReplayStep labelled = replayStep(triangulationRecord, 2);
  // With 30 vertices the step labels them by itself, so even with l off there is nothing to hint
  // at.
  EXPECT_EQ(shownCaption(labelled, false), labelled.caption);
}

TEST(StepContents, WrapCaption) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int width;
    std::vector<std::string> want;
  };
  // The width counts characters and includes the last one: "abc def" fits in 7. In 12, "prolaz 1:
  // 0" takes 11 and the next " 1" would make 13, so the line breaks there. The width is no hard
  // limit: a long word, or an edge named in words, 35 characters against 20 here, stands on a line
  // of its own and runs over. "od" would still have fitted after "sijece brid", but the whole
  // phrase moves down.
  const Case cases[] = {
      {"short lines stay", {"ab cd", "e"}, 10, {"ab cd", "e"}},
      {"breaks at the last space that fits", {"prolaz 1: 0 1 2 3"}, 12, {"prolaz 1: 0", "1 2 3"}},
      {"exactly the width", {"abc def"}, 7, {"abc def"}},
      {"a longer word stands alone", {"a abcdefgh b"}, 4, {"a", "abcdefgh", "b"}},
      {"empty line kept", {""}, 5, {""}},
      {"a coordinate pair stays whole", {"do 1. tocke (7, 5)"}, 14, {"do 1. tocke", "(7, 5)"}},
      {"an edge named in words stays whole",
       {"sijece brid od odrezanog temena 1. do temena 1; sada"},
       20,
       {"sijece brid", "od odrezanog temena 1. do temena 1;", "sada"}},
  };
  // Each caption line is wrapped by itself and never joined with the next: "ab cd" and "e" stay
  // two lines although together they would fit in 10.
  for (const Case& c : cases) {
    EXPECT_EQ(wrapCaption(c.lines, c.width), c.want) << c.name;
  }
}

}  // namespace
