// The button Pogodi uho and the score under the picture. The prediction mode is the
// program's own (z in its window): the button starts it there, and the page shows as
// text the score the program keeps, worded as its caption words it. The last score
// stays after the mode ends, until the next polygon. While the mode asks, the step
// table, whose rows name every pass's ear, is hidden. The mode leaves edit mode, where
// a click would move or add a vertex rather than answer.
var predictionPart = function(program, canvas, state, edit) {
  var button = document.getElementById('pogodi');
  var scoreView = document.getElementById('pogadanje');
  var stepTable = document.getElementById('koraci');

  button.addEventListener('click', function() {
    if (!program.viewerOpen()) {
      return;
    }
    leaveEditing();
    Module['_pageStartPrediction']();
    // The keys go to the program again, not to the button (Space would press it).
    canvas.focus();
    showScore();
  });

  function leaveEditing() {
    if (state.editing) {
      edit.setEditing(false, false);
    }
  }

  var asking = false;  // whether the mode was on at the last frame
  function showScore() {
    if (!program.viewerOpen() || program.refusedShown()) {
      return;  // under a refused input's veil the score of the polygon before is gone
    }
    var line = UTF8ToString(Module['_pagePredictionScore']());
    if (line !== '' && !asking) {
      leaveEditing();  // z pressed in edit mode
    }
    asking = line !== '';
    if (stepTable.hidden !== (line !== '')) {
      stepTable.hidden = line !== '';
    }
    if (line === '') {
      return;
    }
    var text = Module['_pagePredictionDone']() ? 'Pogodi uho: ' + line :
                                                 'Pogodi uho (do sada): ' + line;
    if (scoreView.textContent !== text) {
      scoreView.textContent = text;
    }
  }

  function clearScore() {
    asking = false;
    scoreView.textContent = '';
    stepTable.hidden = false;
  }

  return {showScore: showScore, clearScore: clearScore};
};
