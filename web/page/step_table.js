// The step table under the picture: a row per replay step as the program lists it, the
// replay's step marked; a click on a row shows that step.
var stepTable = function(program) {
  var stepRows = document.querySelector('#koraci tbody');
  // The replay step marked in the table (-1: none), or null when the table is new.
  var markedStep = null;

  function showStepTable() {
    stepRows.replaceChildren();
    markedStep = null;
    if (program.shownValues() === null) {
      return;
    }
    var text = UTF8ToString(Module['_pageStepTable']());
    text.split('\n').filter(Boolean).forEach(function(line, step) {
      var row = document.createElement('tr');
      line.split('\t').forEach(function(field) {
        var cell = document.createElement('td');
        cell.textContent = field;
        row.appendChild(cell);
      });
      row.addEventListener('click', function() {
        Module['_pageShowStep'](step);
      });
      stepRows.appendChild(row);
    });
    markStep();
  }

  function markStep() {
    var step = program.viewerOpen() ? Module['_pageReplayStep']() : -1;
    if (step === markedStep) {
      return;
    }
    markedStep = step;
    Array.prototype.forEach.call(stepRows.rows, function(row, i) {
      row.className = i === step ? 'tekuci' : '';
    });
  }

  // The current row in view within the table's box, below its header; the box alone
  // scrolls, never the page, so the picture stays where it is.
  function showCurrentRow() {
    var row = markedStep !== null && markedStep >= 0 ? stepRows.rows[markedStep] : null;
    var box = document.getElementById('tablica');
    if (!row || !box) {
      return;
    }
    var r = row.getBoundingClientRect(), b = box.getBoundingClientRect();
    var top = b.top + document.querySelector('#koraci thead').getBoundingClientRect().height;
    if (r.top < top) {
      box.scrollTop -= top - r.top;
    } else if (r.bottom > b.bottom - box.clientTop) {
      box.scrollTop += r.bottom - (b.bottom - box.clientTop);
    }
  }

  // No rows (refused input), until a polygon runs.
  function clearTable() {
    stepRows.replaceChildren();
    markedStep = null;
  }

  return {showStepTable: showStepTable, markStep: markStep, showCurrentRow: showCurrentRow,
          clearTable: clearTable};
};
