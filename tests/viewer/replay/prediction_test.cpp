// The prediction mode: the right answer of every pass is the pass's cut as the record
// has it, each kind of answer is worded with the replay's own verdict lines, the
// question's picture hides what would give the answer away, and the keys walk the
// questions to the score and back to the picture.
#include "viewer/replay/prediction.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "polygon/ear_clipping.h"
#include "polygon/ordering.h"
#include "polygon/outline.h"
#include "tests/support/checks/record_check.h"
#include "tests/support/console_run.h"
#include "tests/support/examples.h"
#include "tests/support/fixtures.h"
#include "tests/support/random_polygons.h"
#include "viewer/replay/kept_step.h"
#include "viewer/replay/pass_tables.h"
#include "viewer/replay/selection.h"

namespace {

std::string verdict(const TriangulationRecord& record, int pass, int vertex) {
  return explainVertex(record, questionStep(pass), vertex).line;
}

// Every pass: the right answer against the record's cut, the words of an answer with
// each vertex (all of them on small tables, a few around the answer on large ones), and
// the question's picture.
void expectAnswersAgree(const TriangulationRecord& record, const std::string& name) {
  for (int k = 0; k < passCount(record); ++k) {
    SCOPED_TRACE(name + ", pass " + std::to_string(k + 1));
    const PassRecord& pass = record.clipping.passes[k];
    const RecordTable table = tableBeforePass(record, k);
    const int right = rightAnswer(record, k);
    EXPECT_EQ(right, cutsEar(pass, table) ? pass.cut : -1);
    if (right < 0) {
      EXPECT_TRUE(answerLines(record, k, 0).empty());
      continue;
    }
    std::vector<int> asked;
    for (int i = 0; i < table.count; ++i) {
      if (table.count <= 20 || i == right || i == pass.start || i == table.next(right) ||
          i == table.prev(right) || table.entries[i].ear) {
        asked.push_back(i);
      }
    }
    for (int i : asked) {
      const std::vector<std::string> lines = answerLines(record, k, i);
      if (i == right) {
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], "tocno: " + verdict(record, k, i));
        continue;
      }
      ASSERT_EQ(lines.size(), 2u) << "vertex " << i;
      const std::string wrong =
          table.entries[i].ear
              ? "teme " + std::to_string(i) + " je uho, ali pretraga od temena " +
                    std::to_string(pass.start) + " prvo dolazi do temena " + std::to_string(right)
              : verdict(record, k, i);
      EXPECT_EQ(lines[0], "netocno: " + wrong) << "vertex " << i;
      EXPECT_EQ(lines[1], verdict(record, k, right)) << "vertex " << i;
    }

    const ReplayStep shown = replayStep(record, questionStep(k));
    const ReplayStep question = questionPicture(shown, right);
    EXPECT_TRUE(question.passedOver.empty());
    EXPECT_TRUE(question.labelsByDefault);
    ASSERT_EQ(question.vertices.size(), shown.vertices.size());
    for (std::size_t i = 0; i < question.vertices.size(); ++i) {
      const VertexMark was = shown.vertices[i].mark, is = question.vertices[i].mark;
      const VertexMark want = was == VertexMark::REMOVED     ? VertexMark::REMOVED
                              : static_cast<int>(i) == right ? VertexMark::CHOSEN
                                                             : VertexMark::PLAIN;
      EXPECT_EQ(is, want) << "vertex " << i;
      EXPECT_EQ(question.vertices[i].label, shown.vertices[i].label);
    }
    int diagonals = 0;
    for (const StepSegment& s : question.segments) {
      EXPECT_NE(s.role, SegmentRole::NEW_DIAGONAL);
      diagonals += s.role == SegmentRole::DIAGONAL ? 1 : 0;
    }
    EXPECT_EQ(diagonals, k - (k > 0 && rightAnswer(record, k - 1) < 0 ? 1 : 0));
    EXPECT_EQ(question.segments.size() + 1, shown.segments.size());
    // The cuts before keep their tints; the pass's orange ear goes.
    EXPECT_EQ(static_cast<int>(question.triangles.size()), diagonals);
    EXPECT_EQ(question.triangles.size() + 1, shown.triangles.size());
  }
}

// The first question's picture is the outline step's, the first ear test's, with
// every vertex drawn alike.
TEST(Prediction, TheFirstQuestionShowsTheOutlineStep) {
  runOn(example("cut-before.txt"));
  const ReplayStep question = questionPicture(replayStep(triangulationRecord, questionStep(0)), -1);
  const ReplayStep outline = replayStep(triangulationRecord, FIRST_PASS_STEP - 1);
  ASSERT_EQ(outline.kind, StepKind::OUTLINE);
  ASSERT_EQ(question.vertices.size(), outline.vertices.size());
  for (std::size_t i = 0; i < outline.vertices.size(); ++i) {
    EXPECT_TRUE(samePosition(question.vertices[i].point, outline.vertices[i].point));
    EXPECT_EQ(question.vertices[i].label, outline.vertices[i].label);
    EXPECT_EQ(question.vertices[i].mark, VertexMark::PLAIN);
  }
  ASSERT_EQ(question.segments.size(), outline.segments.size());
  for (std::size_t i = 0; i < outline.segments.size(); ++i) {
    EXPECT_TRUE(samePosition(question.segments[i].a, outline.segments[i].a));
    EXPECT_TRUE(samePosition(question.segments[i].b, outline.segments[i].b));
    EXPECT_EQ(question.segments[i].role, SegmentRole::OUTLINE);
  }
  EXPECT_TRUE(question.triangles.empty());
  EXPECT_TRUE(question.rays.empty());
}

TEST(Prediction, TheRightAnswerIsThePassCutOnTheExamples) {
  for (const char* file : {"pentagon.txt", "square.txt", "star.txt", "collinear.txt",
                           "crossing.txt", "cut-before.txt"}) {
    runOn(example(file));
    expectAnswersAgree(triangulationRecord, file);
  }
}

// Random sets of 3 to 100 points, as the replay's agreement test makes them: anywhere,
// on a small grid, and within a hair of a line, where passes find no ear.
TEST(Prediction, TheRightAnswerIsThePassCutOnRandomPolygons) {
  int noEar = 0;
  for (const RandomPolygon& polygon : randomPolygons(40)) {
    triangulate(polygon.points);
    const TriangulationRecord& record = triangulationRecord;
    noEar += passCount(record) > 0 && rightAnswer(record, passCount(record) - 1) < 0 ? 1 : 0;
    expectAnswersAgree(record, polygon.name);
    if (testing::Test::HasFatalFailure()) {
      return;
    }
  }
  EXPECT_GT(noEar, 0) << "no polygon had a pass without an ear";
}

// The typical run's pentagon: ordered (0,0) (4,0) (2,1) (4,4) (0,4), its first flags
// not, ear, not, ear, ear; the first pass starts at 0 and cuts 1, the second cuts 1.
TEST(Prediction, EachKindOfAnswerInItsWords) {
  runOn(PENTAGON_INPUT);
  const TriangulationRecord& record = triangulationRecord;
  struct Case {
    const char* name;
    int vertex;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"right", 1, {"tocno: " + verdict(record, 0, 1)}},
      {"not an ear", 0, {"netocno: " + verdict(record, 0, 0), verdict(record, 0, 1)}},
      {"an ear the search reaches later",
       3,
       {"netocno: teme 3 je uho, ali pretraga od temena 0 prvo dolazi do temena 1",
        verdict(record, 0, 1)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(answerLines(record, 0, c.vertex), c.want) << c.name;
  }
  EXPECT_EQ(verdict(record, 0, 1).rfind("teme 1 je uho", 0), 0u);
  EXPECT_EQ(verdict(record, 0, 0).rfind("teme 0 nije", 0), 0u) << verdict(record, 0, 0);
  EXPECT_TRUE(answerLines(record, 0, 5).empty()) << "past the table";
}

std::vector<std::string> caption(const PredictionState& state) {
  return predictionCaption(triangulationRecord, state);
}

// The keys through the pentagon's two questions, to the score and back to the picture.
TEST(Prediction, TheKeysWalkTheQuestionsToTheScore) {
  runOn(PENTAGON_INPUT);
  const TriangulationRecord& record = triangulationRecord;
  PredictionState state;
  ReplayState replay;
  const auto press = [&](KeyAction action) {
    return applyPredictionAction(action, record, state, replay);
  };
  EXPECT_FALSE(press(KeyAction::REPLAY_FORWARD)) << "the mode is off: the replay's key";
  EXPECT_FALSE(press(KeyAction::PREDICTION_ANSWER));

  ASSERT_TRUE(press(KeyAction::PREDICTION_START));
  EXPECT_TRUE(state.active);
  EXPECT_TRUE(replay.active);
  EXPECT_EQ(replay.step, FIRST_PASS_STEP);
  EXPECT_EQ(replay.selected, -1);
  EXPECT_EQ(caption(state),
            (std::vector<std::string>{PREDICTION_QUESTION, "prolaz 1: pretraga pocinje od temena 0",
                                      "pitanje 1 od 2"}));
  EXPECT_TRUE(press(KeyAction::PREDICTION_ANSWER)) << "nothing chosen: nothing answered";
  EXPECT_FALSE(state.isAnswered());
  EXPECT_TRUE(press(KeyAction::REPLAY_FORWARD)) << "no going on before an answer";
  EXPECT_EQ(state.pass, 0);

  press(KeyAction::REPLAY_EXPLAIN);
  press(KeyAction::REPLAY_EXPLAIN);
  EXPECT_EQ(state.selected, 1);
  EXPECT_EQ(caption(state)[2], "odabrano teme 1");
  EXPECT_EQ(replay.selected, -1) << "no verdict before the answer";
  press(KeyAction::PREDICTION_ANSWER);
  EXPECT_EQ(replay.selected, 1) << "the answered vertex selected, as in the replay";
  EXPECT_EQ(caption(state)[0], answerLines(record, 0, 1)[0]);
  press(KeyAction::REPLAY_EXPLAIN);
  EXPECT_EQ(replay.selected, 1) << "Tab changes no answer";

  press(KeyAction::REPLAY_FORWARD);
  EXPECT_EQ(state.pass, 1);
  EXPECT_EQ(replay.step, FIRST_PASS_STEP + 1);
  EXPECT_EQ(caption(state)[0], PREDICTION_QUESTION);
  EXPECT_EQ(caption(state)[1], "prolaz 2: pretraga pocinje od temena 1");
  ASSERT_TRUE(answerPrediction(0, record, state, replay));  // a click
  EXPECT_FALSE(answerPrediction(1, record, state, replay)) << "answered already";
  EXPECT_EQ(caption(state)[0].rfind("netocno: ", 0), 0u);

  press(KeyAction::REPLAY_FORWARD);
  EXPECT_TRUE(state.onScore(record));
  EXPECT_EQ(replay.step, stepCount(record) - 1);
  EXPECT_EQ(caption(state)[0], "rezultat: 1 od 2 tocno");

  // Backspace goes back one question and forgets its answer.
  press(KeyAction::REPLAY_BACK);
  EXPECT_EQ(state.pass, 1);
  EXPECT_FALSE(state.isAnswered());
  EXPECT_EQ(scoreLine(predictionScore(record, state)), "rezultat: 1 od 1 tocno");
  press(KeyAction::REPLAY_BACK);
  EXPECT_EQ(state.pass, 0);
  EXPECT_EQ(predictionScore(record, state).asked, 0);
  press(KeyAction::REPLAY_BACK);
  EXPECT_EQ(state.pass, 0) << "the first question stays";
  answerPrediction(3, record, state, replay);
  press(KeyAction::REPLAY_FORWARD);
  answerPrediction(1, record, state, replay);
  press(KeyAction::REPLAY_FORWARD);
  EXPECT_EQ(caption(state)[0], "rezultat: 1 od 2 tocno");

  press(KeyAction::REPLAY_FORWARD);  // from the score: the picture
  EXPECT_FALSE(state.active);
  EXPECT_FALSE(replay.active);

  // End and Esc leave from any question; z starts afresh.
  for (KeyAction leave : {KeyAction::REPLAY_LEAVE, KeyAction::PREDICTION_LEAVE}) {
    press(KeyAction::PREDICTION_START);
    answerPrediction(1, record, state, replay);
    press(KeyAction::PREDICTION_START);
    EXPECT_FALSE(state.isAnswered()) << "z starts afresh";
    EXPECT_TRUE(press(leave));
    EXPECT_FALSE(state.active);
    EXPECT_FALSE(replay.active);
    EXPECT_EQ(replay.selected, -1);
  }
  EXPECT_FALSE(press(KeyAction::PREDICTION_LEAVE)) << "outside the mode: Esc's own";
}

// A pass that finds no ear asks nothing; the score counts the passes asked.
TEST(Prediction, APassWithoutAnEarAsksNothing) {
  // Nearly on a line: the first polygon whose search ends in a pass without an ear
  // after an ear or more.
  bool found = false;
  for (unsigned seed = 1; seed <= 200 && !found; ++seed) {
    std::mt19937 rng(seed);
    const int n = 4 + static_cast<int>(rng() % 13);
    triangulate(random_points::withinAHairOfALine(rng, n));
    const TriangulationRecord& record = triangulationRecord;
    const int passes = passCount(record);
    if (passes < 2 || rightAnswer(record, passes - 1) >= 0) {
      continue;
    }
    found = true;
    PredictionState state;
    ReplayState replay;
    applyPredictionAction(KeyAction::PREDICTION_START, record, state, replay);
    for (int k = 0; k + 1 < passes; ++k) {
      answerPrediction(rightAnswer(record, k), record, state, replay);
      applyPredictionAction(KeyAction::REPLAY_FORWARD, record, state, replay);
    }
    EXPECT_EQ(state.pass, passes - 1);
    EXPECT_EQ(caption(state)[0], "prolaz " + std::to_string(passes) +
                                     ": nijedno teme nije uho, pa nema pitanja; triangulacija "
                                     "ovdje zavrsava");
    EXPECT_FALSE(answerPrediction(0, record, state, replay));
    applyPredictionAction(KeyAction::REPLAY_FORWARD, record, state, replay);
    EXPECT_EQ(caption(state)[0], "rezultat: " + std::to_string(passes - 1) + " od " +
                                     std::to_string(passes - 1) + " tocno");
  }
  EXPECT_TRUE(found);
}

// The window's view of the mode: the question's picture and caption, no verdict before
// the answer, the replay's step and verdict after it, the step's caption again once
// the mode is left.
TEST(Prediction, TheViewShowsTheQuestionThenTheAnswer) {
  runOn(PENTAGON_INPUT);
  const TriangulationRecord& record = triangulationRecord;
  PredictionState state;
  ReplayState replay;
  KeptStep kept;
  const CaptionFont& font = fixedCaptionFont();
  applyPredictionAction(KeyAction::PREDICTION_START, record, state, replay);
  applyPredictionAction(KeyAction::REPLAY_EXPLAIN, record, state, replay);
  const ReplayView view{kept, record, replay, false, true, &state};
  EXPECT_EQ(view.step().vertices[0].mark, VertexMark::CHOSEN);
  EXPECT_EQ(view.step().vertices[1].mark, VertexMark::PLAIN);
  EXPECT_FALSE(view.explanation().shown);
  EXPECT_EQ(view.caption(1024, font)[0], PREDICTION_QUESTION);

  answerPrediction(1, record, state, replay);
  EXPECT_EQ(view.step().vertices[1].mark, VertexMark::CUT);
  EXPECT_TRUE(view.explanation().shown);
  EXPECT_EQ(view.caption(1024, font)[0], "tocno: " + verdict(record, 0, 1));

  applyPredictionAction(KeyAction::PREDICTION_LEAVE, record, state, replay);
  replay.active = true;
  replay.step = FIRST_PASS_STEP;
  const ReplayView plain{kept, record, replay, false, false, nullptr};
  EXPECT_EQ(plain.caption(1024, font)[0], "prolaz 1: preskocena temena 0, uho 1");
}

// The score and the questions' count as the record gives them: every answer right if it
// is the pass's right answer, every pass with an ear a question.
PredictionScore scoreFromRecord(const TriangulationRecord& record, const PredictionState& state) {
  PredictionScore score;
  for (int k = 0; k < passCount(record); ++k) {
    if (state.answered[k]) {
      ++score.asked;
      score.right += state.answer[k] == rightAnswer(record, k) ? 1 : 0;
    }
  }
  return score;
}

// The mode keeps its score and its count of questions as the answers come: the same
// as the record gives them after every key of random walks (answers right and wrong,
// Backspace, z afresh), and cheap enough for the page, which asks for the score on
// every frame: with all 97 questions of a 100-gon answered, recomputed from the record
// it took about a millisecond a call unoptimised.
TEST(Prediction, TheScoreKeptAsTheAnswersComeIsTheRecords) {
  const auto walk = [](const std::string& name, unsigned seed) {
    SCOPED_TRACE(name);
    const TriangulationRecord& record = triangulationRecord;
    std::mt19937 rng(seed);
    PredictionState state;
    ReplayState replay;
    for (int key = 0; key < 400 && !testing::Test::HasFailure(); ++key) {
      const unsigned pick = rng() % 10;
      if (pick == 0) {
        applyPredictionAction(KeyAction::PREDICTION_START, record, state, replay);
      } else if (pick == 1) {
        applyPredictionAction(KeyAction::REPLAY_BACK, record, state, replay);
      } else if (pick < 6) {
        const int right = rightAnswer(record, state.pass);
        answerPrediction(rng() % 2 == 0 ? right : static_cast<int>(rng() % 8), record, state,
                         replay);
      } else if (!state.onScore(record)) {
        applyPredictionAction(KeyAction::REPLAY_FORWARD, record, state, replay);
      }
      if (!state.active) {
        continue;
      }
      const PredictionScore kept = predictionScore(record, state),
                            want = scoreFromRecord(record, state);
      EXPECT_EQ(kept.right, want.right) << "key " << key;
      EXPECT_EQ(kept.asked, want.asked) << "key " << key;
      int questions = 0;
      for (int k = 0; k < passCount(record); ++k) {
        questions += rightAnswer(record, k) >= 0 ? 1 : 0;
      }
      const std::vector<std::string> lines = predictionCaption(record, state);
      if (rightAnswer(record, state.pass) >= 0) {  // a question, not the score
        EXPECT_EQ(lines.back(),
                  "pitanje " + std::to_string(state.pass + 1) + " od " + std::to_string(questions));
      }
    }
  };
  runOn(PENTAGON_INPUT);
  walk("the pentagon", 1);
  runOn(example("cut-before.txt"));
  walk("cut-before.txt", 2);
  for (unsigned seed = 1; seed <= 10; ++seed) {
    std::mt19937 rng(seed);
    const int n = 3 + static_cast<int>(rng() % 12);
    triangulate(random_points::onGridOf6(rng, n));
    walk("grid polygon, seed " + std::to_string(seed), seed);
  }

  std::string input = "100\n";
  for (int k = 0; k < 100; ++k) {
    const double angle = 2 * M_PI * k / 100;
    input += std::to_string(std::lround(1000 * std::cos(angle))) + " " +
             std::to_string(std::lround(1000 * std::sin(angle))) + "\n";
  }
  runOn(input);
  const TriangulationRecord& record = triangulationRecord;
  PredictionState state;
  ReplayState replay;
  applyPredictionAction(KeyAction::PREDICTION_START, record, state, replay);
  for (int k = 0; k < passCount(record); ++k) {
    answerPrediction(k % 3, record, state, replay);
    applyPredictionAction(KeyAction::REPLAY_FORWARD, record, state, replay);
  }
  ASSERT_TRUE(state.onScore(record));
  const PredictionScore want = scoreFromRecord(record, state);
  ASSERT_EQ(want.asked, 97);
  constexpr int CALLS = 100;
  const auto start = std::chrono::steady_clock::now();
  int right = 0;
  for (int call = 0; call < CALLS; ++call) {
    right += predictionScore(record, state).right;
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(right, CALLS * want.right);
  // Kept in the state it takes about a microsecond; a wide margin for a busy machine and
  // the sanitizers.
  EXPECT_LT(ms / CALLS, 0.05) << "ms a call";
}

}  // namespace
