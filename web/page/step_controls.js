// The replay's step controls beside the picture: the first step, one back, one on, the
// finished step, and the play with its speed. Each does what its key does in the
// program, through the same code (web/page/page_runs.cpp); Reproduciraj reads Zaustavi
// while the program plays. The step table keeps the current row in its box's view.
var stepControls = function(program, steps) {
  var play = document.getElementById('reproduciraj');
  var speed = document.getElementById('brzina');
  var CONTROLS = {'prvi-korak': 0, 'korak-natrag': 1, 'korak-naprijed': 2, 'zadnji-korak': 3,
                  'reproduciraj': 4};
  var shownPlaying = null;
  var shownSpeed = null;
  var shownStep = -1;

  function hasSteps() {
    return program.viewerOpen() && program.shownValues() !== null && !program.ended();
  }

  Object.keys(CONTROLS).forEach(function(id) {
    document.getElementById(id).addEventListener('click', function() {
      if (hasSteps()) {
        Module['_pageStepControl'](CONTROLS[id]);
        showPlay();
      }
    });
  });
  speed.addEventListener('change', function() {
    if (program.viewerOpen()) {
      Module['_pageSetPlaySpeed'](Number(speed.value));
    }
    showPlay();
  });

  // The play button and the speed as the program has them; after every frame.
  function showPlay() {
    var playing = hasSteps() && Module['_pagePlaying']() !== 0;
    if (playing !== shownPlaying) {
      shownPlaying = playing;
      play.textContent = playing ? 'Zaustavi' : 'Reproduciraj';
      play.setAttribute('aria-pressed', playing ? 'true' : 'false');
    }
    var now = program.viewerOpen() ? String(Module['_pagePlaySpeed']()) : speed.value;
    if (now !== shownSpeed) {
      shownSpeed = now;
      speed.value = now;
    }
    // A new step (played, or from a key or a control) keeps its row in the table's view.
    var step = program.viewerOpen() ? Module['_pageReplayStep']() : -1;
    if (step !== shownStep) {
      shownStep = step;
      steps.markStep();  // before the frame, after a control
      steps.showCurrentRow();
    }
  }

  // A play stops (a refused input: the polygon it played is no longer shown).
  function stop() {
    if (program.viewerOpen() && Module['_pagePlaying']() !== 0) {
      Module['_pageStepControl'](CONTROLS['reproduciraj']);
    }
  }

  // Without a polygon there are no steps to go through.
  function enable(on) {
    Object.keys(CONTROLS).forEach(function(id) {
      document.getElementById(id).disabled = !on;
    });
    showPlay();
  }

  return {showPlay: showPlay, enable: enable, stop: stop};
};
