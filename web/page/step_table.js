// The step table under the picture: a row per replay step as the program lists it, the
// replay's step marked; a click on a row shows that step.
var stepTable = function(program) {
  var stepRows = document.querySelector('#koraci tbody');
  // The replay step marked in the table (-1: none), or null when the table is new.
  var markedStep = null;

  // The table is shown on the next animation frame, however many runs came before it,
  // and only the cells whose text changed are written: a drag step changes a few
  // numbers, not the table's hundreds of cells.
  var shownFields = [];  // each row's fields as the table shows them
  var showAsked = false;
  var lines = [];  // the latest run's rows, read as it ends

  function showStepTable() {
    lines = [];
    if (program.shownValues() !== null) {
      lines = UTF8ToString(Module['_pageStepTable']()).split('\n').filter(Boolean);
    }
    if (!showAsked) {
      showAsked = true;
      requestAnimationFrame(showRows);
    }
  }

  function newRow(step) {
    var row = document.createElement('tr');
    row.addEventListener('click', function() {
      Module['_pageShowStep'](step);
    });
    stepRows.appendChild(row);
    return row;
  }

  function showRows() {
    showAsked = false;
    markedStep = null;
    lines.forEach(function(line, step) {
      var fields = line.split('\t');
      var row = stepRows.rows[step] || newRow(step);
      var shown = shownFields[step] || [];
      fields.forEach(function(field, i) {
        var cell = row.cells[i] || row.appendChild(document.createElement('td'));
        if (shown[i] !== field) {
          cell.textContent = field;
        }
      });
      while (row.cells.length > fields.length) {
        row.deleteCell(-1);
      }
      shownFields[step] = fields;
    });
    while (stepRows.rows.length > lines.length) {
      stepRows.deleteRow(-1);
    }
    shownFields.length = lines.length;
    markStep();
  }

  function markStep() {
    var step = program.viewerOpen() ? Module['_pageReplayStep']() : -1;
    if (step === markedStep) {
      return;
    }
    markedStep = step;
    Array.prototype.forEach.call(stepRows.rows, function(row, i) {
      var name = i === step ? 'tekuci' : '';
      if (row.className !== name) {
        row.className = name;
      }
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
    lines = [];  // a table still to be shown from the run before shows nothing
    shownFields = [];
    stepRows.replaceChildren();
    markedStep = null;
  }

  return {showStepTable: showStepTable, markStep: markStep, showCurrentRow: showCurrentRow,
          clearTable: clearTable};
};
