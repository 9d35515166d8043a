/*
 * Runs a quiz over the recorded passes: a question, an answer, the next question, and a score at
 * the end. applyPredictionAction turns keys into changes of PredictionState, and showPrediction
 * then copies the resulting step and selection into the ReplayState. answerPrediction takes the
 * answer from either Enter or a click. Vertices are indices into the table before the pass asked,
 * so tableBeforePass supplies the range check, and an index need not mean the same vertex on
 * another pass.
 */
#include "viewer/replay/prediction.h"

#include <algorithm>

#include "viewer/input/picking.h"
#include "viewer/replay/pass_tables.h"
#include "viewer/replay/selection.h"

namespace {

// Each call of rightAnswer rebuilds the table from the first pass, so the work grows with the
// square of the passes; the mode counts once as it starts and keeps the result in questions.
int askedCount(const TriangulationRecord& record) {
  int asked = 0;
  for (int k = 0; k < passCount(record); ++k) {
    asked += rightAnswer(record, k) >= 0 ? 1 : 0;
  }
  return asked;
}

std::string verdictLine(const TriangulationRecord& record, int pass, int vertex) {
  return explainVertex(record, questionStep(pass), vertex).line;
}

void forget(PredictionState& state, int pass) {
  state.answered[pass] = false;
  state.answer[pass] = 0;
  state.right[pass] = false;
}

// Space: from an answer (or a pass that asks nothing) to the next question, from the
// score out of the mode; before an answer it waits for one.
void goOn(const TriangulationRecord& record, PredictionState& state, ReplayState& replay) {
  // Resetting the state also clears active, which keeps applyPredictionAction from calling
  // showPrediction and switching the replay back on.
  if (state.onScore(record)) {
    state = PredictionState{};
    replay = ReplayState{};
  } else if (state.isAnswered() || rightAnswer(record, state.pass) < 0) {
    ++state.pass;
    state.selected = -1;
  }
}

// Backspace: the question before, its answer forgotten (and this one's); the first
// question stays, forgotten.
void goBack(const TriangulationRecord& record, PredictionState& state) {
  if (!state.onScore(record)) {
    forget(state, state.pass);
  }
  // The score stands one past the last pass, so the cap and the -1 lead from it to the last pass:
  // with 4 passes, 4 becomes 3, while 2 becomes 1 and 0 stays 0.
  state.pass = std::max(std::min(state.pass, passCount(record)) - 1, 0);
  forget(state, state.pass);
  state.selected = -1;
}

}  // namespace

bool PredictionState::onScore(const TriangulationRecord& record) const {
  return pass >= passCount(record);
}

bool PredictionState::isAnswered() const {
  // On the score, pass can equal RECORD_ENTRIES, one past the end of answered, so the range is
  // checked before the read.
  return pass >= 0 && pass < RECORD_ENTRIES && answered[pass];
}

int rightAnswer(const TriangulationRecord& record, int pass) {
  if (pass < 0 || pass >= passCount(record)) {
    return -1;
  }
  // As the pass's step reads the record: it shows an ear only where the cut stands in
  // the table with both its neighbours.
  const PassRecord& ran = record.clipping.passes[pass];
  return cutsEar(ran, tableBeforePass(record, pass)) ? ran.cut : -1;
}

int questionStep(int pass) {
  return FIRST_PASS_STEP + pass;
}

ReplayStep questionPicture(const ReplayStep& passStep, int chosen) {
  ReplayStep q = passStep;
  q.passedOver.clear();
  std::size_t earlier = 0;
  q.segments.erase(
      std::remove_if(q.segments.begin(), q.segments.end(),
                     [](const StepSegment& s) { return s.role == SegmentRole::NEW_DIAGONAL; }),
      q.segments.end());
  // The diagonals of earlier cuts tell how many triangles may stay: with 3 such diagonals and 4
  // triangles, the fourth is dropped, because it would give the answer away.
  for (const StepSegment& s : q.segments) {
    earlier += s.role == SegmentRole::DIAGONAL ? 1 : 0;
  }
  // One tint per cut before; the pass's own ear comes after them.
  q.triangles.resize(std::min(q.triangles.size(), earlier));
  for (std::size_t i = 0; i < q.vertices.size(); ++i) {
    VertexMark& mark = q.vertices[i].mark;
    // Removed vertices keep their mark, since they can no longer be the answer; the others lose
    // marks that would reveal it. A chosen of -1 matches no vertex.
    if (mark != VertexMark::REMOVED) {
      mark = static_cast<int>(i) == chosen ? VertexMark::CHOSEN : VertexMark::PLAIN;
    }
  }
  q.labelsByDefault = true;  // the answer is given by the labels' numbers
  return q;
}

std::vector<std::string> answerLines(const TriangulationRecord& record, int pass, int vertex) {
  const int right = rightAnswer(record, pass);
  const RecordTable table = tableBeforePass(record, pass);
  if (right < 0 || !table.holds(vertex)) {
    return {};
  }
  if (vertex == right) {
    return {"tocno: " + verdictLine(record, pass, vertex)};
  }
  // A wrong vertex can still be an ear that the search would have reached later, so its own
  // verdict would not explain the miss; the reply names the start of the search instead. Only a
  // vertex that is no ear is answered with its verdict.
  const std::string why = table.entries[vertex].ear
                              ? "teme " + std::to_string(vertex) +
                                    " je uho, ali pretraga od temena " +
                                    std::to_string(record.clipping.passes[pass].start) +
                                    " prvo dolazi do temena " + std::to_string(right)
                              : verdictLine(record, pass, vertex);
  return {"netocno: " + why, verdictLine(record, pass, right)};
}

PredictionScore predictionScore(const TriangulationRecord& record, const PredictionState& state) {
  PredictionScore score;
  for (int k = 0; k < passCount(record); ++k) {
    if (state.answered[k]) {
      ++score.asked;
      score.right += state.right[k] ? 1 : 0;
    }
  }
  return score;
}

std::string scoreLine(const PredictionScore& score) {
  return "rezultat: " + std::to_string(score.right) + " od " + std::to_string(score.asked) +
         " tocno";
}

std::vector<std::string> predictionCaption(const TriangulationRecord& record,
                                           const PredictionState& state) {
  if (state.onScore(record)) {
    return {scoreLine(predictionScore(record, state)), "razmaknica ili End: gotova slika"};
  }
  const std::string pass = "prolaz " + std::to_string(state.pass + 1);
  if (rightAnswer(record, state.pass) < 0) {
    return {pass + ": nijedno teme nije uho, pa nema pitanja; triangulacija ovdje zavrsava",
            "razmaknica: rezultat"};
  }
  // Past the two returns above, state.pass is a recorded pass that asks a question, so
  // passes[state.pass] can be read below.
  std::vector<std::string> lines;
  if (state.isAnswered()) {
    lines = answerLines(record, state.pass, state.answer[state.pass]);
    lines.push_back("razmaknica: dalje, Backspace: pitanje natrag, Esc: izlaz iz pogadanja");
  } else {
    lines.push_back(PREDICTION_QUESTION);
    lines.push_back(pass + ": pretraga pocinje od temena " +
                    std::to_string(record.clipping.passes[state.pass].start));
    if (state.selected >= 0) {
      lines.push_back("odabrano teme " + std::to_string(state.selected));
    }
  }
  lines.push_back("pitanje " + std::to_string(state.pass + 1) + " od " +
                  std::to_string(state.questions));
  return lines;
}

bool answerPrediction(int vertex, const TriangulationRecord& record, PredictionState& state,
                      ReplayState& replay) {
  if (!state.active || state.onScore(record) || state.isAnswered()) {
    return false;
  }
  const int right = rightAnswer(record, state.pass);
  // Enter with nothing selected arrives here as -1, which the table does not hold, so nothing is
  // recorded and the question goes on waiting.
  if (right < 0 || !tableBeforePass(record, state.pass).holds(vertex)) {
    return false;
  }
  state.answered[state.pass] = true;
  state.answer[state.pass] = vertex;
  state.right[state.pass] = vertex == right;
  state.selected = -1;
  showPrediction(record, state, replay);
  return true;
}

bool applyPredictionAction(KeyAction action, const TriangulationRecord& record,
                           PredictionState& state, ReplayState& replay) {
  // Handled before the active check, since this action has to work while the mode is off.
  if (action == KeyAction::PREDICTION_START) {
    state = PredictionState{};
    state.active = true;
    state.questions = askedCount(record);
    showPrediction(record, state, replay);
    return true;
  }
  if (!state.active) {
    return false;
  }
  switch (action) {
    case KeyAction::PREDICTION_ANSWER:
      answerPrediction(state.selected, record, state, replay);
      return true;
    case KeyAction::REPLAY_EXPLAIN:
      // Tab moves only while a question waits; the count is that of the pass's own table, which
      // shrinks with each cut.
      if (!state.onScore(record) && !state.isAnswered() && rightAnswer(record, state.pass) >= 0) {
        state.selected = nextSelection(state.selected, tableBeforePass(record, state.pass).count);
      }
      return true;
    case KeyAction::REPLAY_FORWARD:
      goOn(record, state, replay);
      break;
    case KeyAction::REPLAY_BACK:
      goBack(record, state);
      break;
    case KeyAction::REPLAY_LEAVE:
    case KeyAction::PREDICTION_LEAVE:
      state = PredictionState{};
      replay = ReplayState{};
      return true;
    case KeyAction::REPLAY_FIRST:
    case KeyAction::REPLAY_PLAY:  // the questions wait for their answers: no play
      return true;
    default:
      return false;
  }
  if (state.active) {
    showPrediction(record, state, replay);
  }
  return true;
}

void showPrediction(const TriangulationRecord& record, const PredictionState& state,
                    ReplayState& replay) {
  replay.active = true;
  replay.playing = false;  // a play started before the mode stops with it
  if (state.onScore(record)) {
    replay.step = stepCount(record) - 1;
    replay.selected = -1;
    return;
  }
  replay.step = questionStep(state.pass);
  // The replay selects nothing while a question waits; Tab's choice stays in state.selected until
  // it is given as the answer.
  replay.selected = state.isAnswered() ? state.answer[state.pass] : -1;
}
