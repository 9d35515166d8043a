// The page around the program: the polygon comes from the address, the text area or the
// mouse, is checked before it reaches the program, and runs in place: the program's
// console phase runs again in the same process for every new polygon
// (web/page/page_runs.cpp), so nothing reloads. Whatever the address or the text area
// holds is shown as text only, never as markup.
(function() {
  var area = document.getElementById('ulaz');
  var button = document.getElementById('pokreni');
  var editButton = document.getElementById('uredi');
  var modeView = document.getElementById('nacin');
  var message = document.getElementById('poruka');
  var consoleView = document.getElementById('konzola');
  var errorView = document.getElementById('greske');
  var canvas = document.getElementById('canvas');
  var handles = document.getElementById('uredivanje');
  var frame = document.getElementById('prozor');
  var noWebGLView = document.getElementById('bez-webgl');
  var stepRows = document.querySelector('#koraci tbody');

  // What the tests read: whether the program ran (and has ended), its frames and the
  // time of the first one (milliseconds since the navigation began), the message of
  // refused input, the pictures offered, the latest run's standard output and standard
  // error as the program wrote them, how many runs there were and how long each took
  // (milliseconds: the console phase and the new scene), whether the page is in edit
  // mode and whether it has WebGL.
  var state = {
    ran: false, frames: 0, firstFrameMs: null, refused: null, ended: false, pictures: [],
    stdout: '', stderr: '', runs: 0, editing: false, webGL: true, runTimes: [],
  };
  // The program's heap in use and the wasm memory's size, in bytes.
  state.heap = function() {
    return {inUse: Module['_pageHeapInUse'](), memory: HEAP8.length};
  };
  window.triangulatePage = state;

  function say(lines, refused) {
    message.textContent = lines.join('\n');
    message.className = refused ? 'odbijeno' : '';
  }

  // ---- The program ------------------------------------------------------------------

  var ready = false;
  var whenReady = [];
  var viewerOpen = false;
  // The values of the polygon shown (count first, as strings), or null for none.
  var values = null;

  function onReady(task) {
    if (ready) {
      task();
    } else {
      whenReady.push(task);
    }
  }

  // Whether the browser gives the page a WebGL context at all; asked on a canvas of its
  // own, so that the picture's canvas gets its context as the program asks for it.
  function hasWebGL() {
    try {
      var gl = document.createElement('canvas').getContext('webgl');
      var lose = gl && gl.getExtension('WEBGL_lose_context');
      if (lose) {
        lose.loseContext();
      }
      return !!gl;
    } catch (e) {
      return false;
    }
  }

  function openViewer() {
    if (!viewerOpen && state.webGL) {
      Module['_pageOpenViewer']();
      viewerOpen = true;
    }
    state.ended = false;
    canvas.hidden = !state.webGL;
  }

  // Runs the console phase on the values and shows the polygon; keepView keeps the view,
  // the overlays and the replay (an edit), else all is as a fresh load gives it.
  function runValues(polygon, keepView) {
    values = polygon;
    onReady(function() {
      openViewer();
      var input = values.join('\n') + '\n';
      beginRun(input);
      Module['pageInput'] = input;
      var start = performance.now();
      Module['_pageRun'](keepView ? 1 : 0);
      state.runTimes.push(performance.now() - start);
      if (state.runTimes.length > 1000) {
        state.runTimes.shift();  // the latest thousand are enough for any figure
      }
      state.ran = true;
      ++state.runs;
      afterRun();
    });
  }

  // No polygon: an empty plane to draw on.
  function clearProgram(keepView) {
    onReady(function() {
      openViewer();
      beginRun('');
      Module['_pageClear'](keepView ? 1 : 0);
      afterRun();
    });
  }

  function afterRun() {
    showTranscript();
    showStepTable();
    drawHandles();
  }

  // ---- The console as a terminal shows it --------------------------------------------

  // The run's bytes as they came, standard output and standard error in the order the
  // program wrote them. Each prompt is followed by the value its read took from the
  // input (what was read between the prompt and what the program wrote next) and a line
  // break, as typed input would stand in a terminal. A prompt may come in pieces; it is
  // whole once it ends in ": ".
  var transcript = {input: new Uint8Array(0), pieces: [], open: '', from: 0};
  var decoder = new TextDecoder();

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
  Module['onConsole'] = function(writes, consumed) {
    writes.forEach(function(write) {
      consoleBytes(write.stream, write.bytes, write.consumed);
    });
    if (transcript.open) {
      closePrompt(consumed);
    }
  };

  function showTranscript() {
    consoleView.replaceChildren();
    transcript.pieces.forEach(function(piece) {
      if (piece.error) {
        var span = document.createElement('span');
        span.className = 'greska';
        span.textContent = piece.text;
        consoleView.appendChild(span);
      } else {
        consoleView.appendChild(document.createTextNode(piece.text));
      }
    });
  }

  // What the viewer writes to standard error later (a saved picture), below the console.
  var viewerErrors = [];
  Module['stderr'] = function(byte) {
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
  };

  // ---- The step table ----------------------------------------------------------------

  var shownStep = null;

  function showStepTable() {
    stepRows.replaceChildren();
    shownStep = null;
    if (values === null) {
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
    var step = viewerOpen ? Module['_pageReplayStep']() : -1;
    if (step === shownStep) {
      return;
    }
    shownStep = step;
    Array.prototype.forEach.call(stepRows.rows, function(row, i) {
      row.className = i === step ? 'tekuci' : '';
    });
  }

  // ---- Frames and the program's text -------------------------------------------------

  Module['canvas'] = canvas;
  Module['noInitialRun'] = true;
  Module['onRuntimeInitialized'] = function() {
    ready = true;
    whenReady.splice(0).forEach(function(task) {
      task();
    });
  };
  Module['onFrame'] = function() {
    if (state.frames++ === 0) {
      state.firstFrameMs = performance.now();
    }
    showText();
    markStep();
    if (state.editing) {
      drawHandles();
    }
  };
  Module['rasterPosition'] = function(x, y, colour) {
    raster = {x: x, y: y, colour: colour.slice(0, 3)};
  };
  Module['bitmapText'] = function(font, text) {
    var width = textWidth(font, text);
    framesText.push([raster.x, raster.y, raster.colour, font, text]);
    raster.x += width;
    return width;
  };
  Module['bitmapTextWidth'] = textWidth;
  Module['offerPicture'] = offerPicture;
  // Esc or q: the program has ended, as its window would close.
  Module['onQuit'] = function() {
    state.ended = true;
    canvas.hidden = true;
    overlay.replaceChildren();
    shownText = '[]';
    if (state.editing) {
      setEditing(false, false);
    }
    say(['Program je zavrsio. Pokreni ga ponovno gumbom Pokreni.'], false);
  };

  // The program's bitmap-font text (labels, help panel, replay captions; see
  // web/glut/bitmap_text.cpp), collected while a frame is drawn and shown as HTML over the
  // canvas when the frame differs in text from the one before. Each text is set as text.
  var overlay = document.getElementById('natpisi');
  // freeglut's fonts by number: the CSS font, and the fixed width of a character.
  var FONTS = {
    2: {css: '15px monospace', size: 15, fixed: 9},
    3: {css: '13px monospace', size: 13, fixed: 8},
    4: {css: '10px serif', size: 10},
    5: {css: '24px serif', size: 24},
    6: {css: '10px Helvetica, Arial, sans-serif', size: 10},
    7: {css: '12px Helvetica, Arial, sans-serif', size: 12},
    8: {css: '18px Helvetica, Arial, sans-serif', size: 18},
  };
  var measure = document.createElement('canvas').getContext('2d');
  var raster = {x: 0, y: 0, colour: [0, 0, 0]};
  var framesText = [];
  var shownText = '[]';

  function textWidth(font, text) {
    var f = FONTS[font] || FONTS[7];
    if (f.fixed) {
      return f.fixed * text.length;
    }
    measure.font = f.css;
    return Math.round(measure.measureText(text).width);
  }

  function showText() {
    var now = JSON.stringify(framesText);
    framesText = [];
    if (now === shownText) {
      return;
    }
    shownText = now;
    overlay.replaceChildren();
    JSON.parse(now).forEach(function(item) {
      var f = FONTS[item[3]] || FONTS[7];
      var span = document.createElement('span');
      span.className = 'tekst';
      span.style.left = item[0] + 'px';
      // The text's baseline at the raster position: the box reaches a fifth of the
      // font's size below it.
      span.style.bottom = (item[1] - Math.round(f.size / 5)) + 'px';
      span.style.font = f.css;
      span.style.lineHeight = '1';
      span.style.color = 'rgb(' + item[2].map(function(c) {
        return Math.round(c * 255);
      }).join(',') + ')';
      span.textContent = item[4];
      overlay.appendChild(span);
    });
  }

  // The canvas is shown scaled to fit the window (its pixels stay 1024 x 700); the text
  // laid over it, in canvas pixels, is scaled with it.
  function canvasScale() {
    return frame.getBoundingClientRect().width / canvas.width;
  }
  function fitText() {
    overlay.style.transform = 'scale(' + canvasScale() + ')';
  }
  new ResizeObserver(fitText).observe(frame);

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

  // The drawing canvas takes the right button for zooming.
  canvas.addEventListener('contextmenu', function(event) {
    event.preventDefault();
  });
  // A wheel turn over the picture goes to the program; the page does not scroll with it.
  canvas.addEventListener('wheel', function(event) {
    event.preventDefault();
  }, {passive: false});

  // ---- Polygons from the address and the text area -----------------------------------

  // A checked polygon runs afresh: the text area and the message follow it.
  function runChecked(checked) {
    state.refused = null;
    say(checked.notes, false);
    runValues(checked.values, false);
  }

  function runAddress() {
    var fromAddress = inputCheck.polygonFromAddress(location.hash);
    if (fromAddress === null) {
      say(['Upisi mnogokut i pritisni Pokreni, ili nacrtaj ga misem (gumb Uredi misem).'],
          false);
      return;
    }
    if (fromAddress.error) {
      refuse(fromAddress.error);
      return;
    }
    var checked = inputCheck.checkPolygon(fromAddress.text, fromAddress.commasSeparate);
    area.value = fromAddress.commasSeparate ? inputCheck.layoutFor(fromAddress.text.split(','))
                                            : fromAddress.text;
    if (checked.error) {
      refuse(checked.error);
      return;
    }
    runChecked(checked);
  }

  button.addEventListener('click', function() {
    var checked = inputCheck.checkPolygon(area.value, false);
    if (checked.error) {
      refuse(checked.error);
      return;
    }
    if (state.editing) {
      setEditing(false, false);
    }
    var address = inputCheck.addressFor(checked.values);
    if (address !== location.hash) {
      history.pushState(null, '', address);
    }
    runChecked(checked);
  });
  area.addEventListener('keydown', function(event) {
    if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
      event.preventDefault();
      button.click();
    }
  });
  // A polygon typed into the address bar runs like one from the button, in place.
  window.addEventListener('hashchange', function() {
    if (state.editing) {
      setEditing(false, false);
    }
    runAddress();
  });

  // ---- Editing with the mouse --------------------------------------------------------

  var MAX_VERTICES = 100;
  var GRAB_PIXELS = 8;   // a press this near a vertex (screen pixels) takes it
  var points = [];       // the vertices being edited, as typed: [x text, y text]
  var snap = false;      // g: whole numbers, with a grid
  var dragged = null;    // the index of the vertex being dragged
  var ranInFrame = -1;   // the frame count at the last run of an edit
  var editPending = false;

  function setEditing(on, runAfter) {
    if (on === state.editing) {
      return;
    }
    state.editing = on;
    dragged = null;
    if (!on && addressTimer !== null) {
      showAddress();
    }
    editButton.setAttribute('aria-pressed', on ? 'true' : 'false');
    handles.hidden = !on;
    if (on) {
      points = [];
      if (values !== null) {
        for (var k = 0; k < Number(values[0]); ++k) {
          points.push([values[1 + 2 * k], values[2 + 2 * k]]);
        }
      } else {
        clearProgram(false);
      }
    } else if (runAfter) {
      // The view a fresh load of the new address gives: what the link shows.
      if (points.length > 0) {
        runValues(valuesOf(points), false);
      } else {
        values = null;
        clearProgram(false);
      }
    }
    showMode();
    drawHandles();
  }

  function showMode() {
    modeView.className = state.editing ? 'uredivanje' : '';
    modeView.textContent = state.editing ?
        'Uredivanje misem (e: kraj): klik dodaje teme, povlacenje ga pomice, desni klik ga ' +
        'brise; g: cijeli brojevi (' + (snap ? 'ukljuceno' : 'iskljuceno') + ').' :
        '';
  }

  function valuesOf(list) {
    var out = [String(list.length)];
    list.forEach(function(p) {
      out.push(p[0], p[1]);
    });
    return out;
  }

  // A canvas pixel of a mouse event, through the canvas's scale on the screen.
  function canvasPixel(event) {
    var rect = canvas.getBoundingClientRect();
    return {
      x: Math.floor((event.clientX - rect.left) * canvas.width / rect.width),
      y: Math.floor((event.clientY - rect.top) * canvas.height / rect.height),
    };
  }

  function planePoint(x, y) {
    if (!viewerOpen || !Module['_pagePlanePoint'](x, y)) {
      return null;
    }
    return {x: Module['_pageMappedX'](), y: Module['_pageMappedY']()};
  }

  function windowPoint(px, py) {
    if (!viewerOpen || !Module['_pageWindowPoint'](px, py)) {
      return null;
    }
    return {x: Module['_pageMappedX'](), y: Module['_pageMappedY']()};
  }

  // The plane point under a canvas pixel as the short decimals a student would type.
  function typedPointAt(pixel) {
    var p = planePoint(pixel.x, pixel.y);
    var q = planePoint(pixel.x + 1, pixel.y);
    if (p === null || q === null) {
      return null;
    }
    var step = snap ? 1 : editModel.roundingStep(Math.hypot(q.x - p.x, q.y - p.y));
    return [editModel.rounded(p.x, step), editModel.rounded(p.y, step)];
  }

  function nearestVertex(pixel) {
    var scale = canvasScale();
    var best = -1, bestDistance = Infinity;
    points.forEach(function(p, i) {
      var w = windowPoint(Number(p[0]), Number(p[1]));
      if (w === null) {
        return;
      }
      var d = Math.hypot(w.x - pixel.x, w.y - pixel.y) * scale;
      if (d <= GRAB_PIXELS && d < bestDistance) {
        best = i;
        bestDistance = d;
      }
    });
    return best;
  }

  // The address follows an edit through history.replaceState, so no history entry piles
  // up; at most five times a second, as browsers ignore a flood of them, and always once
  // the edits stop.
  var ADDRESS_EVERY_MS = 200;
  var addressTimer = null;
  var addressShownAt = -Infinity;

  function showAddress() {
    clearTimeout(addressTimer);
    addressTimer = null;
    addressShownAt = performance.now();
    var address = points.length === 0 ? location.pathname + location.search :
                                         inputCheck.addressFor(valuesOf(points));
    if (address !== location.hash) {
      history.replaceState(null, '', address);
    }
  }

  function addressFollows() {
    if (addressTimer === null) {
      var wait = addressShownAt + ADDRESS_EVERY_MS - performance.now();
      addressTimer = setTimeout(showAddress, Math.max(wait, 0));
    }
  }

  // After every change: the text area, the address and the program follow, the program
  // at most once per animation frame.
  function edited() {
    var list = valuesOf(points);
    area.value = inputCheck.layoutFor(list);
    addressFollows();
    if (ranInFrame === state.frames) {
      if (!editPending) {
        editPending = true;
        requestAnimationFrame(runEdit);
      }
      return;
    }
    runEdit();
  }

  function runEdit() {
    editPending = false;
    ranInFrame = state.frames;
    var list = valuesOf(points);
    if (points.length >= 3) {
      var checked = inputCheck.checkPolygon(list.join('\n'), false);
      say(checked.error ? [checked.error] : checked.notes, !!checked.error);
      if (!checked.error) {
        runValues(list, true);
        return;
      }
    } else {
      say(['Triangulacija pocinje kad mnogokut ima tri temena; sada ih ima ' + points.length +
           '.'], false);
    }
    values = points.length > 0 ? list : null;
    clearProgram(true);
  }

  // The vertices as rings over the picture while editing, and the grid when snapping.
  function drawHandles() {
    var context = handles.getContext('2d');
    context.clearRect(0, 0, handles.width, handles.height);
    if (!state.editing || !viewerOpen) {
      return;
    }
    if (snap) {
      drawGrid(context);
    }
    context.lineWidth = 1.5;
    points.forEach(function(p, i) {
      var w = windowPoint(Number(p[0]), Number(p[1]));
      if (w === null) {
        return;
      }
      context.beginPath();
      context.arc(w.x + 0.5, w.y + 0.5, 5, 0, 2 * Math.PI);
      context.strokeStyle = i === dragged ? '#d60' : '#05a';
      context.stroke();
    });
  }

  function drawGrid(context) {
    var corners = [[0, 0], [canvas.width, 0], [0, canvas.height], [canvas.width, canvas.height]]
        .map(function(c) {
          return planePoint(c[0], c[1]);
        })
        .filter(Boolean);
    if (corners.length < 4) {
      return;
    }
    var xs = corners.map(function(c) { return c.x; });
    var ys = corners.map(function(c) { return c.y; });
    var x0 = Math.ceil(Math.min.apply(null, xs)), x1 = Math.floor(Math.max.apply(null, xs));
    var y0 = Math.ceil(Math.min.apply(null, ys)), y1 = Math.floor(Math.max.apply(null, ys));
    if (x1 - x0 > 400 || y1 - y0 > 400) {
      return;  // lines closer than a few pixels: no grid to see
    }
    context.strokeStyle = 'rgba(0, 0, 60, 0.15)';
    context.lineWidth = 1;
    context.beginPath();
    var line = function(a, b) {
      var p = windowPoint(a[0], a[1]), q = windowPoint(b[0], b[1]);
      if (p && q) {
        context.moveTo(p.x + 0.5, p.y + 0.5);
        context.lineTo(q.x + 0.5, q.y + 0.5);
      }
    };
    for (var x = x0; x <= x1; ++x) {
      line([x, y0 - 1], [x, y1 + 1]);
    }
    for (var y = y0; y <= y1; ++y) {
      line([x0 - 1, y], [x1 + 1, y]);
    }
    context.stroke();
  }

  // The page's own mouse handling while editing, ahead of the program's (these listeners
  // are registered before its window's): the program gets none of these events, so the
  // view stays where it is.
  window.addEventListener('mousedown', function(event) {
    if (!state.editing || event.target !== canvas) {
      return;
    }
    event.stopImmediatePropagation();
    event.preventDefault();
    var pixel = canvasPixel(event);
    var near = nearestVertex(pixel);
    if (event.button === 0) {
      if (near < 0) {
        var typed = typedPointAt(pixel);
        if (typed === null || points.length >= MAX_VERTICES) {
          return;
        }
        points.push(typed);
        near = points.length - 1;
        edited();
      }
      dragged = near;
      drawHandles();
    } else if (event.button === 2 && near >= 0) {
      points.splice(near, 1);
      edited();
    }
  }, true);
  // Whether the page takes a move or a release for itself: over the picture, or during
  // a drag that began there; the program's handlers then do not see it.
  function takenWhileEditing(event) {
    if (!state.editing || (dragged === null && event.target !== canvas)) {
      return false;
    }
    event.stopImmediatePropagation();
    return true;
  }
  window.addEventListener('mousemove', function(event) {
    if (!takenWhileEditing(event) || dragged === null) {
      return;
    }
    var typed = typedPointAt(canvasPixel(event));
    if (typed !== null && (typed[0] !== points[dragged][0] || typed[1] !== points[dragged][1])) {
      points[dragged] = typed;
      edited();
    }
  }, true);
  window.addEventListener('mouseup', function(event) {
    if (!takenWhileEditing(event)) {
      return;
    }
    dragged = null;
    if (addressTimer !== null) {
      showAddress();  // the edit is done: the address holds it now
    }
    drawHandles();
  }, true);

  editButton.addEventListener('click', function() {
    setEditing(!state.editing, true);
  });
  // e and g where the program's keys go: not while typing into one of the page's fields.
  window.addEventListener('keydown', function(event) {
    var target = event.target;
    if (target && /^(TEXTAREA|INPUT|BUTTON|SELECT)$/.test(target.tagName)) {
      return;
    }
    if (event.ctrlKey || event.altKey || event.metaKey || !state.webGL) {
      return;
    }
    if (event.key === 'e' || event.key === 'E') {
      setEditing(!state.editing, true);
    } else if ((event.key === 'g' || event.key === 'G') && state.editing) {
      snap = !snap;
      showMode();
      drawHandles();
    }
  }, true);

  // ---- The start ---------------------------------------------------------------------

  state.webGL = hasWebGL();
  if (!state.webGL) {
    canvas.hidden = true;
    editButton.disabled = true;
    noWebGLView.textContent = 'Ovaj preglednik stranici ne daje WebGL, pa se slika ne moze ' +
        'nacrtati (WebGL je iskljucen ili ga racunalo nema). Konzolni dio programa ipak se ' +
        'izvrsava: njegov ispis je u okviru Konzola.';
    noWebGLView.hidden = false;
  }
  runAddress();
})();
