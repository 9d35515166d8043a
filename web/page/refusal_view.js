// A refused input leaves nothing of the polygon before it beside the message: the
// console box and the step table are emptied, a play stops, the step controls wait,
// and the picture is dimmed with the message over it, until an accepted polygon runs.
// The buttons and keys that would act on the polygon before (its steps, its play, its
// questions, its picture saved, its replay printed) wait too.
var refusalView = function(terminal, steps, controls) {
  var veil = document.getElementById('odbijeno-preko');
  var resultButtons = ['pogodi', 'preuzmi-svg', 'ispis'].map(function(id) {
    return document.getElementById(id);
  });

  // Under the veil the picture takes only q and Esc, which end the program: its other
  // keys would step, play, ask about or save the polygon before, as the buttons would.
  Module['keysHeld'] = function(event) {
    return !veil.hidden && !/^(q|Q|Escape)$/.test(event.key);
  };

  function show(lines) {
    terminal.clearTranscript();
    steps.clearTable();
    controls.stop();
    controls.enable(false);
    resultButtons.forEach(function(button) {
      button.disabled = true;
    });
    veil.textContent = lines.join('\n');
    veil.hidden = false;
  }

  function hide() {
    veil.hidden = true;
    veil.textContent = '';
    resultButtons.forEach(function(button) {
      button.disabled = false;
    });
  }

  function shown() {
    return !veil.hidden;
  }

  return {show: show, hide: hide, shown: shown};
};
