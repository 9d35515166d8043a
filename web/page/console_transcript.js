// The console as a terminal shows it, and what the viewer writes to standard error later,
// below it. The latest run's standard output and standard error also go to state.stdout
// and state.stderr, as the program wrote them.
var consoleTranscript = function(state) {
  var consoleView = document.getElementById('konzola');
  var errorView = document.getElementById('greske');

  // The run's bytes as they came, standard output and standard error in the order the
  // program wrote them. Each prompt is followed by the value its read took from the
  // input (what was read between the prompt and what the program wrote next) and a line
  // break, as typed input would stand in a terminal. A prompt may come in pieces; it is
  // whole once it ends in ": ".
  var transcript = {input: new Uint8Array(0), pieces: [], open: '', from: 0};
  var decoder = new TextDecoder();
  var viewerErrors = [];  // the viewer's bytes not shown yet

  function beginRun(input) {
    transcript = {input: new TextEncoder().encode(input), pieces: [], open: '', from: 0};
    state.stdout = '';
    state.stderr = '';
    viewerErrors = [];
    errorView.textContent = '';
    errorView.hidden = true;
  }

  function closePrompt(consumed) {
    var value = decoder.decode(transcript.input.slice(transcript.from, consumed)).trim();
    transcript.pieces.push({text: value + '\n', error: false});
    transcript.open = '';
  }

  function consoleBytes(stream, bytes, consumed) {
    var text = decoder.decode(bytes);
    if (transcript.open &&
        (stream === 2 || consumed > transcript.from || transcript.open.endsWith(': '))) {
      closePrompt(consumed);
    }
    transcript.pieces.push({text: text, error: stream === 2});
    if (stream === 2) {
      state.stderr += text;
      return;
    }
    state.stdout += text;
    var lineEnd = text.lastIndexOf('\n');
    if (lineEnd === text.length - 1) {
      transcript.open = '';
    } else {
      if (!transcript.open) {
        transcript.from = consumed;
      }
      transcript.open += text.slice(lineEnd + 1);
    }
  }

  // The console phase's writes, once it has ended (web/page/page_runs.cpp).
  function consoleWrites(writes, consumed) {
    writes.forEach(function(write) {
      consoleBytes(write.stream, write.bytes, write.consumed);
    });
    if (transcript.open) {
      closePrompt(consumed);
    }
  }

  // The box shows the transcript on the next animation frame, however many runs came
  // before it, and changes only the pieces whose text changed: a drag step changes the
  // few values of the vertex it moved, not the box's hundreds of lines.
  var shownPieces = [];  // {text, error, node} as the box shows them
  var showAsked = false;

  function showTranscript() {
    if (!showAsked) {
      showAsked = true;
      requestAnimationFrame(showPieces);
    }
  }

  function pieceNode(piece) {
    if (!piece.error) {
      return document.createTextNode(piece.text);
    }
    var span = document.createElement('span');
    span.className = 'greska';
    span.textContent = piece.text;
    return span;
  }

  function showPieces() {
    showAsked = false;
    var pieces = transcript.pieces;
    pieces.forEach(function(piece, i) {
      var shown = shownPieces[i];
      if (shown && shown.error === piece.error) {
        if (shown.text !== piece.text) {
          shown.node.textContent = piece.text;
          shown.text = piece.text;
        }
        return;
      }
      var node = pieceNode(piece);
      if (shown) {
        consoleView.replaceChild(node, shown.node);
      } else {
        consoleView.appendChild(node);
      }
      shownPieces[i] = {text: piece.text, error: piece.error, node: node};
    });
    shownPieces.splice(pieces.length).forEach(function(shown) {
      consoleView.removeChild(shown.node);
    });
  }

  // What the viewer writes to standard error later (a saved picture), below the console.
  function viewerStderr(byte) {
    if (byte === null) {
      return;
    }
    viewerErrors.push(byte);
    if (viewerErrors.length === 1) {
      queueMicrotask(function() {
        var text = decoder.decode(new Uint8Array(viewerErrors));
        viewerErrors = [];
        state.stderr += text;
        errorView.textContent += text;
        errorView.hidden = false;
      });
    }
  }

  // An empty console box (refused input), until a polygon runs.
  function clearTranscript() {
    beginRun('');
    consoleView.replaceChildren();
    shownPieces = [];  // nothing shown: the next run's pieces are all new
  }

  return {
    beginRun: beginRun,
    clearTranscript: clearTranscript,
    consoleWrites: consoleWrites,
    showTranscript: showTranscript,
    viewerStderr: viewerStderr,
  };
};
