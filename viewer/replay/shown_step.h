#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/triangulation_record.h"
#include "viewer/replay/caption_panel.h"
#include "viewer/replay/replay_state.h"
#include "viewer/replay/replay_steps.h"
#include "viewer/replay/selection.h"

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

struct ShownStep {
  StepKey computed;  // none yet
  ReplayStep shown;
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
const ReplayStep& currentStep(ShownStep& kept, const TriangulationRecord& record, int step);

// That step's caption as shownCaption gives it with the labels' switch, wrapped in the
// font for a window windowWidth pixels wide; with a vertex selected, its line comes
// before the last one, which counts the steps.
const std::vector<std::string>& currentCaption(ShownStep& kept, const TriangulationRecord& record,
                                               int step, int windowWidth,
                                               const CaptionFont& font = fixedCaptionFont(),
                                               bool labelsOn = false, int selected = -1);

// What explainVertex(record, step, selected) gives.
const Explanation& currentExplanation(ShownStep& kept, const TriangulationRecord& record, int step,
                                      int selected);

// The replay as the window draws it: the record's step that the replay's state names,
// kept in `kept`, in the look the overlays' switches give (high contrast, labels).
struct ReplayView {
  ShownStep& kept;
  const TriangulationRecord& record;
  const ReplayState& replay;
  bool highContrast = false;
  bool labels = false;

  const ReplayStep& step() const { return currentStep(kept, record, replay.step); }
  const Explanation& explanation() const {
    return currentExplanation(kept, record, replay.step, replay.selected);
  }
  const std::vector<std::string>& caption(int windowWidth, const CaptionFont& font) const {
    return currentCaption(kept, record, replay.step, windowWidth, font, labels, replay.selected);
  }
};
