/*
 * Keeps the step, the question's picture, the selected vertex's verdict and the wrapped caption in
 * one KeptStep, each beside the key it was computed from, and computes one again only when its key
 * differs. The references returned point into that KeptStep, so a later call with other inputs
 * changes what they show. The two caption functions share one slot, so switching between them
 * wraps the text again.
 */
#include "viewer/replay/kept_step.h"

#include "viewer/replay/caption_wrap.h"

namespace {

// The address alone would miss a record that was rewritten in place; the revision tells the two
// writings apart.
StepKey keyOf(const TriangulationRecord& record, int step) {
  return StepKey{&record, record.revision, step};
}

}  // namespace

const ReplayStep& currentStep(KeptStep& kept, const TriangulationRecord& record, int step) {
  const StepKey key = keyOf(record, step);
  if (kept.stepFor != key) {
    kept.step = replayStep(record, step);
    kept.stepFor = key;
  }
  return kept.step;
}

PredictionKey predictionKey(const PredictionState* state) {
  if (state == nullptr) {
    return PredictionKey{};
  }
  // The answer is looked up by pass only once isAnswered holds; until then -1 fills its place in
  // the key.
  return PredictionKey{state->active, state->pass, state->selected, state->isAnswered(),
                       state->isAnswered() ? state->answer[state->pass] : -1};
}

bool questionWaits(const TriangulationRecord& record, const PredictionState& prediction) {
  // A pass for which rightAnswer is negative has nothing to wait for, so its step is shown as it
  // is. rightAnswer is asked last, only for an active mode that is off the score and unanswered.
  return prediction.active && !prediction.onScore(record) && !prediction.isAnswered() &&
         rightAnswer(record, prediction.pass) >= 0;
}

const ReplayStep& currentQuestion(KeptStep& kept, const TriangulationRecord& record, int step,
                                  int chosen) {
  const StepKey key = keyOf(record, step);
  if (kept.questionFor != key || kept.questionChosen != chosen) {
    // The question has a slot of its own, so drawing it leaves the step kept, ready to be shown
    // once the answer is given.
    kept.question = questionPicture(currentStep(kept, record, step), chosen);
    kept.questionFor = key;
    kept.questionChosen = chosen;
  }
  return kept.question;
}

const std::vector<std::string>& currentCaption(KeptStep& kept, const TriangulationRecord& record,
                                               const PredictionState& prediction, int windowWidth,
                                               const CaptionFont& font) {
  // Keyed as the step's caption is, with the mode's state in place of the selection; a
  // step's caption computed afterwards finds the key changed.
  const StepKey key = keyOf(record, -2);
  const PredictionKey mode = predictionKey(&prediction);
  // The font is compared by address: changed measures in the same object would go unnoticed, while
  // equal measures in another object cause a new wrap.
  if (kept.wrappedFor != key || kept.wrappedWidth != windowWidth || kept.wrappedFont != &font ||
      kept.wrappedPrediction != mode) {
    kept.captionLines =
        wrapCaption(predictionCaption(record, prediction), captionWidth(windowWidth), font.width);
    kept.wrappedFor = key;
    kept.wrappedWidth = windowWidth;
    kept.wrappedFont = &font;
    kept.wrappedPrediction = mode;
  }
  return kept.captionLines;
}

const Explanation& currentExplanation(KeptStep& kept, const TriangulationRecord& record, int step,
                                      int selected) {
  const StepKey key = keyOf(record, step);
  // The verdict depends on neither the width nor the font, so a resized window wraps the caption
  // again without explaining the vertex again.
  if (kept.explainedFor != key || kept.explainedSelected != selected) {
    kept.explanation = explainVertex(record, step, selected);
    kept.explainedFor = key;
    kept.explainedSelected = selected;
  }
  return kept.explanation;
}

const std::vector<std::string>& currentCaption(KeptStep& kept, const TriangulationRecord& record,
                                               int step, int windowWidth, const CaptionFont& font,
                                               bool labelsOn, int selected) {
  const ReplayStep& shown = currentStep(kept, record, step);
  const StepKey key = keyOf(record, step);
  if (kept.wrappedFor != key || kept.wrappedWidth != windowWidth || kept.wrappedFont != &font ||
      kept.wrappedLabels != labelsOn || kept.wrappedSelected != selected) {
    std::vector<std::string> caption = shownCaption(shown, labelsOn);
    const Explanation& explained = currentExplanation(kept, record, step, selected);
    // Inserting before the last line needs a last line, hence the test for an empty caption. With
    // three lines, the verdict becomes the third and the step count moves to fourth.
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
