#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/triangulation_record.h"
#include "viewer/replay/caption_panel.h"
#include "viewer/replay/prediction.h"
#include "viewer/replay/replay_state.h"
#include "viewer/replay/selection.h"
#include "viewer/replay/step_contents.h"

// The replay step the window shows and its caption wrapped to the window's width, kept
// between frames: each is computed again only when something it was computed from
// changes. The step follows the record (which one, and which writing of it) and the
// step's number; the selected vertex's verdict that and the selection; the wrapped
// caption those and the width, the font and the labels' switch.

// A record's step: the record, its revision when the step was computed, the step.
struct StepKey {
  const TriangulationRecord* record = nullptr;
  std::uint64_t revision = 0;
  int step = -1;

  bool operator==(const StepKey& other) const {
    return record == other.record && revision == other.revision && step == other.step;
  }
  bool operator!=(const StepKey& other) const { return !(*this == other); }
};

// What the prediction mode's caption and picture are computed from.
struct PredictionKey {
  bool active = false;
  int pass = -1, selected = -1;
  bool answered = false;
  int answer = -1;

  bool operator==(const PredictionKey& other) const {
    return active == other.active && pass == other.pass && selected == other.selected &&
           answered == other.answered && answer == other.answer;
  }
  bool operator!=(const PredictionKey& other) const { return !(*this == other); }
};
PredictionKey predictionKey(const PredictionState* state);

struct KeptStep {
  StepKey stepFor;  // none yet
  ReplayStep step;
  StepKey questionFor;
  int questionChosen = -1;
  ReplayStep question;
  PredictionKey wrappedPrediction;
  StepKey explainedFor;
  int explainedSelected = -1;
  Explanation explanation;
  StepKey wrappedFor;
  int wrappedWidth = -1, wrappedSelected = -1;
  const CaptionFont* wrappedFont = nullptr;
  bool wrappedLabels = false;
  std::vector<std::string> captionLines;
};

// What replayStep(record, step) gives.
const ReplayStep& currentStep(KeptStep& kept, const TriangulationRecord& record, int step);

// That step's caption as shownCaption gives it with the labels' switch, wrapped in the
// font for a window windowWidth pixels wide; with a vertex selected, its line comes
// before the last one, which counts the steps.
const std::vector<std::string>& currentCaption(KeptStep& kept, const TriangulationRecord& record,
                                               int step, int windowWidth,
                                               const CaptionFont& font = fixedCaptionFont(),
                                               bool labelsOn = false, int selected = -1);

// The prediction mode's question on that step, as questionPicture gives it.
const ReplayStep& currentQuestion(KeptStep& kept, const TriangulationRecord& record, int step,
                                  int chosen);

// With the prediction mode on, its caption (predictionCaption) wrapped in place of the
// step's.
const std::vector<std::string>& currentCaption(KeptStep& kept, const TriangulationRecord& record,
                                               const PredictionState& prediction, int windowWidth,
                                               const CaptionFont& font);

// Whether the mode's question waits for its answer, so that the picture hides it.
bool questionWaits(const TriangulationRecord& record, const PredictionState& prediction);

// What explainVertex(record, step, selected) gives.
const Explanation& currentExplanation(KeptStep& kept, const TriangulationRecord& record, int step,
                                      int selected);

// The replay as the window draws it: the record's step that the replay's state names,
// kept in `kept`, in the look the overlays' switches give (high contrast, labels); in
// the prediction mode, with its caption and its question's picture.
struct ReplayView {
  KeptStep& kept;
  const TriangulationRecord& record;
  const ReplayState& replay;
  bool highContrast = false;
  bool labels = false;
  const PredictionState* prediction = nullptr;  // while the mode is on

  const ReplayStep& step() const {
    if (prediction != nullptr && questionWaits(record, *prediction)) {
      return currentQuestion(kept, record, replay.step, prediction->selected);
    }
    return currentStep(kept, record, replay.step);
  }
  const Explanation& explanation() const {
    return currentExplanation(kept, record, replay.step, replay.selected);
  }
  const std::vector<std::string>& caption(int windowWidth, const CaptionFont& font) const {
    if (prediction != nullptr) {
      return currentCaption(kept, record, *prediction, windowWidth, font);
    }
    return currentCaption(kept, record, replay.step, windowWidth, font, labels, replay.selected);
  }
};
