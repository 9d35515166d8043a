#pragma once

#include <string>
#include <vector>

#include "scene/triangulation_record.h"
#include "viewer/replay/caption_panel.h"
#include "viewer/replay/replay_steps.h"
#include "viewer/replay/selection.h"

// The replay step the window shows and its caption wrapped to the window's width, kept
// between frames: the step is computed from the record only when its number changes,
// and the caption wrapped again only when the step, the width, the font or the labels'
// switch changes. A new record (the page runs again in place) goes through
// showNewPolygon, which computes the step again.
struct ShownStep {
  int step = -1;  // -1: none computed yet
  ReplayStep shown;
  int wrappedStep = -1, wrappedWidth = -1, wrappedSelected = -1;
  const CaptionFont* wrappedFont = nullptr;
  bool wrappedLabels = false;
  std::vector<std::string> captionLines;
  int explainedStep = -1, explainedSelected = -1;
  Explanation explanation;
};

extern ShownStep shownStep;  // the window's

// What replayStep(record, step) gives, computed again only for a new step.
const ReplayStep& currentStep(ShownStep& kept, const TriangulationRecord& record, int step);

// That step's caption as shownCaption gives it with the labels' switch, wrapped in the
// font for a window windowWidth pixels wide; with a vertex selected, its line comes
// before the last one, which counts the steps.
const std::vector<std::string>& currentCaption(ShownStep& kept, const TriangulationRecord& record,
                                               int step, int windowWidth,
                                               const CaptionFont& font = fixedCaptionFont(),
                                               bool labelsOn = false, int selected = -1);

// What explainVertex(record, step, selected) gives, computed again only when either
// changes.
const Explanation& currentExplanation(ShownStep& kept, const TriangulationRecord& record, int step,
                                      int selected);

// The same for the window: its replay step (replayState) from the program's record, kept
// in shownStep, with the labels' switch of overlayState and the selected vertex; the
// replay's drawing and the help panel below its caption share it.
const ReplayStep& windowStep();
const std::vector<std::string>& windowCaption(int windowWidth, const CaptionFont& font);
const Explanation& windowExplanation();
