#pragma once

#include <string>
#include <vector>

#include "scene/triangulation_record.h"
#include "viewer/input/key_bindings.h"
#include "viewer/replay/replay_state.h"
#include "viewer/replay/step_contents.h"

// The prediction mode: for each pass of the ear search the student says which vertex
// the pass will cut before the replay shows it. The right answer is the pass's cut as the
// record holds it. The verdicts are worded as the replay words them (explainVertex).

constexpr const char* PREDICTION_QUESTION =
    "koje teme ce biti odrezano sljedece? (Tab ili klik, Enter za odgovor)";

struct PredictionState {
  bool active = false;
  int pass = 0;       // the pass asked (0, 1, ...); the record's pass count: the score
  int selected = -1;  // Tab's choice on the pass asked, not yet given as the answer
  // answered[k]: whether pass k has been answered, with which vertex, and whether that
  // was the pass's cut. The score and the count of questions are kept here as the
  // answers come (the page asks for the score on every frame, and the right answer of
  // a pass rebuilds the table from the record).
  bool answered[RECORD_ENTRIES] = {};
  int answer[RECORD_ENTRIES] = {};
  bool right[RECORD_ENTRIES] = {};
  int questions = 0;  // the passes that find an ear, counted as the mode starts

  bool onScore(const TriangulationRecord& record) const;
  bool isAnswered() const;
};

// The vertex pass k cut, as the record holds it and the pass's step shows it: -1 for a
// pass that found no ear (and for a pass the record does not hold).
int rightAnswer(const TriangulationRecord& record, int pass);

// The replay step that shows pass k, the mode's picture of its question.
int questionStep(int pass);

// The question's picture: the pass's step with its answer hidden. Every vertex still in
// the table is drawn alike (the one Tab chose apart), the pass's entries lose their
// rings, and its ear, triangle and new diagonal are left out; the cuts before stay.
ReplayStep questionPicture(const ReplayStep& passStep, int chosen);

// The answer's lines: `tocno:` and the vertex's verdict, or `netocno:` with why, then
// the right vertex's verdict.
std::vector<std::string> answerLines(const TriangulationRecord& record, int pass, int vertex);

struct PredictionScore {
  int right = 0;
  int asked = 0;  // the passes answered, or on the score every pass that found an ear
};
PredictionScore predictionScore(const TriangulationRecord& record, const PredictionState& state);
std::string scoreLine(const PredictionScore& score);  // "rezultat: X od Y tocno"

// The caption of what the mode shows, unwrapped, its last line counting the questions.
std::vector<std::string> predictionCaption(const TriangulationRecord& record,
                                           const PredictionState& state);

// A key's action in the mode: z starts it afresh (also from the picture and the
// replay); in the mode, Tab chooses the next vertex, Enter answers with it, Space goes
// on after an answer (from the score it leaves), Backspace goes back one question and
// forgets its answer, End and Esc leave it for the picture; the other replay keys do
// nothing there. The replay's state follows (showPrediction). False (both untouched)
// for an action the mode leaves to the window.
bool applyPredictionAction(KeyAction action, const TriangulationRecord& record,
                           PredictionState& state, ReplayState& replay);

// A click on a vertex answers with it at once, while a question waits for its answer.
bool answerPrediction(int vertex, const TriangulationRecord& record, PredictionState& state,
                      ReplayState& replay);

// The replay's step and selection as the mode shows them: the pass's step (the answered
// vertex selected once answered), or the finished step for the score.
void showPrediction(const TriangulationRecord& record, const PredictionState& state,
                    ReplayState& replay);
