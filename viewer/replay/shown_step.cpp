#include "viewer/replay/shown_step.h"

#include "viewer/overlay_state.h"
#include "viewer/replay/caption_panel.h"
#include "viewer/replay/caption_wrap.h"
#include "viewer/replay/replay_state.h"

ShownStep shownStep;

const ReplayStep& currentStep(ShownStep& kept, const TriangulationRecord& record, int step) {
  if (kept.step != step) {
    kept.shown = replayStep(record, step);
    kept.step = step;
  }
  return kept.shown;
}

const Explanation& currentExplanation(ShownStep& kept, const TriangulationRecord& record, int step,
                                      int selected) {
  if (kept.explainedStep != step || kept.explainedSelected != selected) {
    kept.explanation = explainVertex(record, step, selected);
    kept.explainedStep = step;
    kept.explainedSelected = selected;
  }
  return kept.explanation;
}

const std::vector<std::string>& currentCaption(ShownStep& kept, const TriangulationRecord& record,
                                               int step, int windowWidth, const CaptionFont& font,
                                               bool labelsOn, int selected) {
  const ReplayStep& shown = currentStep(kept, record, step);
  if (kept.wrappedStep != step || kept.wrappedWidth != windowWidth || kept.wrappedFont != &font ||
      kept.wrappedLabels != labelsOn || kept.wrappedSelected != selected) {
    std::vector<std::string> caption = shownCaption(shown, labelsOn);
    const Explanation& explained = currentExplanation(kept, record, step, selected);
    if (explained.shown && !caption.empty()) {
      caption.insert(caption.end() - 1, explained.line);
    }
    kept.captionLines = wrapCaption(caption, captionWidth(windowWidth), font.width);
    kept.wrappedStep = step;
    kept.wrappedWidth = windowWidth;
    kept.wrappedFont = &font;
    kept.wrappedLabels = labelsOn;
    kept.wrappedSelected = selected;
  }
  return kept.captionLines;
}

const ReplayStep& windowStep() {
  return currentStep(shownStep, triangulationRecord, replayState.step);
}

const std::vector<std::string>& windowCaption(int windowWidth, const CaptionFont& font) {
  return currentCaption(shownStep, triangulationRecord, replayState.step, windowWidth, font,
                        overlayState.labels, replayState.selected);
}

const Explanation& windowExplanation() {
  return currentExplanation(shownStep, triangulationRecord, replayState.step, replayState.selected);
}
