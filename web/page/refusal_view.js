// A refused input leaves nothing of the polygon before it beside the message: the
// console box and the step table are emptied, the step controls wait, and the picture
// is dimmed with the message over it, until an accepted polygon runs.
var refusalView = function(terminal, steps, controls) {
  var veil = document.getElementById('odbijeno-preko');

  function show(lines) {
    terminal.clearTranscript();
    steps.clearTable();
    controls.enable(false);
    veil.textContent = lines.join('\n');
    veil.hidden = false;
  }

  function hide() {
    veil.hidden = true;
    veil.textContent = '';
  }

  return {show: show, hide: hide};
};
