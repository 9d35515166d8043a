// The page around the program: the polygon comes from the address, the text area or the
// mouse, is checked before it reaches the program, and runs in place: the program's
// console phase runs again in the same process for every new polygon
// (web/page/page_runs.cpp), so nothing reloads. Whatever the address or the text area
// holds is shown as text only, never as markup. Here the program runs, and its calls to
// the page go to the page's parts, each in a file of its own; they are made here, with
// what they use, since they call each other both ways (a run redraws the edit's handles,
// an edit starts a run).
(function() {
  var message = document.getElementById('poruka');
  var canvas = document.getElementById('canvas');
  var editButton = document.getElementById('uredi');
  var noWebGLView = document.getElementById('bez-webgl');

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

  // The picture's own context, made now as its window asks for it (RGBA, double-buffered,
  // with depth, no antialiasing; emscripten's GLUT then takes the one the canvas has), so
  // that no context is made only to ask; none means the browser gives the page no WebGL.
  function pictureContext() {
    try {
      var attributes = {antialias: false, alpha: false, depth: true, stencil: false};
      return !!Module['createContext'](canvas, true, true, attributes);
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
      terminal.beginRun(input);
      Module['pageInput'] = input;
      var start = performance.now();
      Module['_pageRun'](keepView ? 1 : 0);
      state.runTimes.push(performance.now() - start);
      if (state.runTimes.length > 1000) {
        state.runTimes.shift();  // the latest thousand are enough for any figure
      }
      state.ran = true;
      ++state.runs;
      afterRun(true);
    });
  }

  // No polygon to run: an empty plane to draw on. shown is what there is of one (an edit
  // with too few vertices), or null.
  function clearProgram(shown, keepView) {
    values = shown;
    onReady(function() {
      openViewer();
      terminal.beginRun('');
      Module['_pageClear'](keepView ? 1 : 0);
      afterRun(false);
    });
  }

  // ran: whether the triangulation ran, so that there are steps to go through.
  function afterRun(ran) {
    refusal.hide();
    terminal.showTranscript();
    steps.showStepTable();
    controls.enable(ran);
    link.follow(values);
    edit.drawHandles();
    prediction.clearScore();
  }

  // The program as the parts see it: whether its window is open, the polygon shown, and
  // a run or a clear, which set that polygon.
  var program = {
    viewerOpen: function() {
      return viewerOpen;
    },
    shownValues: function() {
      return values;
    },
    run: runValues,
    clear: clearProgram,
    ended: function() {
      return state.ended;
    },
    // Refused input: what the polygon before left is cleared (refusal_view.js).
    refused: function(lines) {
      refusal.show(lines);
      prediction.clearScore();  // the score of the polygon before
    },
    // Whether a refused input's veil is up.
    refusedShown: function() {
      return refusal.shown();
    },
  };
  pictureFocus();
  pointerInput(state);
  var terminal = consoleTranscript(state);
  var steps = stepTable(program);
  var controls = stepControls(program, steps);
  var refusal = refusalView(terminal, steps, controls);
  var link = shareLink();
  var text = canvasText();
  var edit = editMode(state, program, say, text.canvasScale, addressFollower());
  var polygons = polygonInput(state, program, say, edit);
  var prediction = predictionPart(program, canvas, state, edit);
  var handouts = handout(state, program);
  state.preparePrint = handouts.preparePrint;

  Module['onConsole'] = terminal.consoleWrites;
  Module['stderr'] = terminal.viewerStderr;
  // The GL emulation's notices that it is an emulation, three at every load, each cost the
  // first picture some 5 ms in Firefox; the runtime's other messages go to the console.
  Module['printErr'] = function(text) {
    if (!/^WARNING: using emscripten GL /.test(text)) {
      console.warn(text);
    }
  };
  Module['canvas'] = canvas;
  Module['noInitialRun'] = true;
  function askContext() {
    state.webGL = pictureContext();
    if (state.webGL) {
      Module['warmUpProgram']();
    } else {
      canvas.hidden = true;
      editButton.disabled = true;
      noWebGLView.textContent = 'Ovaj preglednik stranici ne daje WebGL, pa se slika ne može ' +
          'nacrtati (WebGL je isključen ili ga računalo nema). Konzolni dio programa ipak se ' +
          'izvršava: njegov ispis je u okviru Konzola.';
      noWebGLView.hidden = false;
    }
  }
  // The program's code compiles on the browser's own threads; meanwhile the picture's
  // context is made and the program its first frame draws with is compiled. The code
  // is decoded from the page at once: fetching its data address took some 20 ms more.
  Module['instantiateWasm'] = function(imports, receiveInstance) {
    var compiled = WebAssembly.instantiate(tryParseAsDataURI(wasmBinaryFile), imports);
    askContext();
    compiled.then(function(result) {
      receiveInstance(result.instance);
    }, function(reason) {
      err('failed to prepare the program\'s code: ' + reason);
      abort(reason);
    });
    return {};
  };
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
    text.showText();
    steps.markStep();
    prediction.showScore();
    controls.showPlay();
    if (state.editing) {
      edit.drawHandles();
    }
  };
  Module['rasterPosition'] = text.rasterPosition;
  Module['bitmapText'] = text.bitmapText;
  Module['bitmapTextWidth'] = text.textWidth;
  Module['offerPicture'] = offerPicture;
  Module['offerSvg'] = handouts.offerSvg;
  // Esc or q: the program has ended, as its window would close.
  Module['onQuit'] = function() {
    state.ended = true;
    canvas.hidden = true;
    text.clearText();
    if (state.editing) {
      edit.setEditing(false, false);
    }
    controls.enable(false);
    say(['Program je završio. Pokreni ga ponovno gumbom Pokreni.'], false);
  };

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

  // The drawing canvas takes the right button for zooming.
  canvas.addEventListener('contextmenu', function(event) {
    event.preventDefault();
  });
  // A wheel turn over the picture goes to the program; the page does not scroll with it.
  canvas.addEventListener('wheel', function(event) {
    event.preventDefault();
  }, {passive: false});

  polygons.runAddress();
})();
