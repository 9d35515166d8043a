// The page around the program: the polygon comes from the address or the text area, is
// checked before it reaches the program, and runs once per page load (the program's
// state and the window system cannot be reset in place, so another polygon reloads the
// page with its address). Whatever the address or the text area holds is shown as text
// only, never as markup.
(function() {
  var area = document.getElementById('ulaz');
  var button = document.getElementById('pokreni');
  var message = document.getElementById('poruka');
  var consoleView = document.getElementById('konzola');
  var errorView = document.getElementById('greske');
  var canvas = document.getElementById('canvas');

  // What the tests and the status line read: whether the program ran, its frames and
  // the time of the first one (milliseconds since the navigation began).
  var state = {ran: false, frames: 0, firstFrameMs: null, refused: null};
  window.triangulatePage = state;

  function say(lines, refused) {
    message.textContent = lines.join('\n');
    message.className = refused ? 'odbijeno' : '';
  }

  // Bytes written by the program, shown as a terminal would show them. Shown once the
  // program has written a batch, not byte by byte.
  function outputView(view) {
    var bytes = [];
    var pending = false;
    return function(byte) {
      if (byte === null) {
        return;
      }
      bytes.push(byte);
      if (!pending) {
        pending = true;
        queueMicrotask(function() {
          pending = false;
          view.textContent = new TextDecoder().decode(new Uint8Array(bytes));
          view.hidden = false;
        });
      }
    };
  }

  function standardInput(text) {
    var bytes = new TextEncoder().encode(text);
    var next = 0;
    return function() {
      return next < bytes.length ? bytes[next++] : null;
    };
  }

  function run(checked) {
    Module['stdin'] = standardInput(checked.input);
    Module['stdout'] = outputView(consoleView);
    Module['stderr'] = outputView(errorView);
    Module['onFrame'] = function() {
      if (state.frames++ === 0) {
        state.firstFrameMs = performance.now();
      }
    };
    state.ran = true;
    canvas.hidden = false;
  }

  function refuse(error) {
    state.refused = error;
    say([error, 'Program nije pokrenut.'], true);
  }

  Module['canvas'] = canvas;
  Module['noInitialRun'] = true;
  // The drawing canvas takes the right button for zooming.
  canvas.addEventListener('contextmenu', function(event) {
    event.preventDefault();
  });

  var fromAddress = inputCheck.polygonFromAddress(location.hash);
  if (fromAddress === null) {
    say(['Upisi mnogokut i pritisni Pokreni.'], false);
  } else if (fromAddress.error) {
    refuse(fromAddress.error);
  } else {
    var checked = inputCheck.checkPolygon(fromAddress.text, fromAddress.commasSeparate);
    area.value = fromAddress.commasSeparate ? inputCheck.layoutFor(fromAddress.text.split(','))
                                            : fromAddress.text;
    if (checked.error) {
      refuse(checked.error);
    } else {
      say(checked.notes, false);
      Module['noInitialRun'] = false;
      run(checked);
    }
  }

  button.addEventListener('click', function() {
    var checked = inputCheck.checkPolygon(area.value, false);
    if (checked.error) {
      refuse(checked.error);
      return;
    }
    var address = inputCheck.addressFor(checked.values);
    if (address === location.hash) {
      location.reload();
    } else {
      location.hash = address;  // the hashchange below reloads
    }
  });
  area.addEventListener('keydown', function(event) {
    if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
      event.preventDefault();
      button.click();
    }
  });
  // A polygon typed into the address bar runs like one from the button.
  window.addEventListener('hashchange', function() {
    location.reload();
  });
})();
