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

  // What the tests read: whether the program ran (and has ended), its frames and the
  // time of the first one (milliseconds since the navigation began), the message of
  // refused input, and the pictures offered.
  var state = {ran: false, frames: 0, firstFrameMs: null, refused: null, ended: false, pictures: []};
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
    Module['showOverlays'] = showOverlays;
    Module['offerPicture'] = offerPicture;
    // Esc or q: the program has ended, as its window would close.
    Module['onQuit'] = function() {
      state.ended = true;
      canvas.hidden = true;
      overlay.replaceChildren();
      say(['Program je zavrsio. Pokreni ga ponovno gumbom Pokreni.'], false);
    };
    state.ran = true;
  }

  // The labels and the help panel over the canvas, as the program lists them (see
  // web/overlays_page.cpp for the items), each text set as text.
  var overlay = document.getElementById('natpisi');
  function showOverlays(items) {
    overlay.replaceChildren();
    var colours = [], sizes = [], rows = null, keys = '';
    for (var i = 0; i < items.length;) {
      var kind = items[i++];
      if (kind === 'S') {
        colours = items.slice(i, i + 6);
        sizes = items.slice(i + 6, i + 11).map(Number);
        i += 11;
      } else if (kind === 'L') {
        var label = document.createElement('span');
        label.className = 'oznaka';
        label.style.left = items[i] + 'px';
        label.style.bottom = (Number(items[i + 1]) - 3) + 'px';  // the baseline, near enough
        label.style.color = colours[0];
        var halo = colours[1];
        label.style.textShadow =
            '-1px 0 ' + halo + ', 1px 0 ' + halo + ', 0 -1px ' + halo + ', 0 1px ' + halo;
        label.textContent = items[i + 2];
        overlay.appendChild(label);
        i += 3;
      } else if (kind === 'H') {
        var panel = document.createElement('div');
        panel.className = 'pomoc';
        panel.style.left = panel.style.top = sizes[0] + 'px';
        panel.style.padding = sizes[1] + 'px';
        panel.style.border = sizes[2] + 'px solid ' + colours[3];
        panel.style.background = colours[2];
        panel.style.color = colours[4];
        panel.style.lineHeight = sizes[3] + 'px';
        var title = document.createElement('div');
        title.className = 'naslov';
        title.textContent = items[i++];
        panel.appendChild(title);
        rows = document.createElement('table');
        panel.appendChild(rows);
        overlay.appendChild(panel);
      } else if (kind === 'K') {
        keys = items[i++];
      } else if (kind === 'M' && rows) {
        var row = rows.insertRow();
        var keyCell = row.insertCell();
        keyCell.textContent = keys;
        keyCell.style.color = colours[5];
        var meaningCell = row.insertCell();
        meaningCell.textContent = items[i++];
        meaningCell.style.paddingLeft = sizes[4] + 'px';
      }
    }
  }

  // A picture the program read back (RGBA, rows from the bottom up), offered as a
  // download with the name the program gave it.
  function offerPicture(rgba, width, height, name) {
    var picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    var context = picture.getContext('2d');
    var image = context.createImageData(width, height);
    var row = width * 4;
    for (var y = 0; y < height; ++y) {
      image.data.set(rgba.subarray((height - 1 - y) * row, (height - y) * row), y * row);
    }
    for (var a = 3; a < image.data.length; a += 4) {
      image.data[a] = 255;
    }
    context.putImageData(image, 0, 0);
    picture.toBlob(function(blob) {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      link.click();
      state.pictures.push(name);
    }, 'image/png');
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
