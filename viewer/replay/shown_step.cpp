/*
 * Keeps a step, an explanation and a wrapped caption in the caller's ShownStep, each beside the
 * inputs it came from, and computes one again only when such an input differs. The caption is
 * built through the other two caches, so a new width or font rewraps the text without replaying
 * the passes. The returned references point into `kept`, and a later call with other inputs
 * replaces what they show.
 */
#include "viewer/replay/shown_step.h"

#include "viewer/replay/caption_wrap.h"

namespace {

StepKey keyOf(const TriangulationRecord& record, int step) {
  return StepKey{&record, record.revision, step};
}

}  // namespace

const ReplayStep& currentStep(ShownStep& kept, const TriangulationRecord& record, int step) {
  const StepKey key = keyOf(record, step);
  // A fresh ShownStep's key has a null record, which equals no record's address, so the first call
  // computes.
  if (kept.computed != key) {
    kept.shown = replayStep(record, step);
    kept.computed = key;
  }
  return kept.shown;
}

const Explanation& currentExplanation(ShownStep& kept, const TriangulationRecord& record, int step,
                                      int selected) {
  const StepKey key = keyOf(record, step);
  if (kept.explainedFor != key || kept.explainedSelected != selected) {
    kept.explanation = explainVertex(record, step, selected);
    kept.explainedFor = key;
    kept.explainedSelected = selected;
  }
  return kept.explanation;
}

const std::vector<std::string>& currentCaption(ShownStep& kept, const TriangulationRecord& record,
                                               int step, int windowWidth, const CaptionFont& font,
                                               bool labelsOn, int selected) {
  const ReplayStep& shown = currentStep(kept, record, step);
  const StepKey key = keyOf(record, step);
  if (kept.wrappedFor != key || kept.wrappedWidth != windowWidth || kept.wrappedFont != &font ||
      kept.wrappedLabels != labelsOn || kept.wrappedSelected != selected) {
    std::vector<std::string> caption = shownCaption(shown, labelsOn);
    const Explanation& explained = currentExplanation(kept, record, step, selected);
    // The explanation lands after any labels line and before the step count; the empty test keeps
    // end() - 1 valid.
    if (explained.shown && !caption.empty()) {
      caption.insert(caption.end() - 1, explained.line);
    }
    kept.captionLines = wrapCaption(caption, captionWidth(windowWidth), font.width);
    kept.wrappedFor = key;
    kept.wrappedWidth = windowWidth;
    kept.wrappedFont = &font;
    kept.wrappedLabels = labelsOn;
    kept.wrappedSelected = selected;
  }
  return kept.captionLines;
}
