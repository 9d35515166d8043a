// Editing with the mouse (e or the button): a click adds a vertex, a drag moves one, a
// right click removes one; g rounds to whole numbers and shows a grid. The text area,
// the address (through address, an addressFollower) and the program (through program,
// page.js's runs) follow every change; state.editing says whether it is on.
var editMode = function(state, program, say, canvasScale, address) {
  var area = document.getElementById('ulaz');
  var editButton = document.getElementById('uredi');
  var modeView = document.getElementById('nacin');
  var canvas = document.getElementById('canvas');
  var handles = document.getElementById('uredivanje');

  var MAX_VERTICES = 100;
  var GRAB_PIXELS = 8;   // a press this near a vertex (screen pixels) takes it
  var points = [];       // the vertices being edited, as typed: [x text, y text]
  var snap = false;      // g: whole numbers, with a grid
  var dragged = null;    // the index of the vertex being dragged
  var ranInFrame = -1;   // the frame count at the last run of an edit
  var editPending = false;
  var shownPending = false;  // the text area and the address still to follow an edit

  function setEditing(on, runAfter) {
    if (on === state.editing) {
      return;
    }
    state.editing = on;
    dragged = null;
    if (!on) {
      showEdit();
      address.settle();
    }
    editButton.setAttribute('aria-pressed', on ? 'true' : 'false');
    handles.hidden = !on;
    if (on) {
      points = [];
      var values = program.shownValues();
      if (values !== null) {
        for (var k = 0; k < Number(values[0]); ++k) {
          points.push([values[1 + 2 * k], values[2 + 2 * k]]);
        }
      } else {
        program.clear(null, false);
      }
    } else if (runAfter) {
      // The view a fresh load of the new address gives: what the link shows, and what
      // such a load says.
      if (points.length > 0) {
        var checked = inputCheck.checkPolygon(valuesOf(points).join('\n'), false);
        say(checked.error ? [checked.error] : checked.notes, !!checked.error);
        program.run(valuesOf(points), false);
      } else {
        say(['Upiši mnogokut i pritisni Pokreni, ili ga nacrtaj mišem (gumb Uredi mišem).'],
            false);  // as a fresh load says it (polygon_input.js)
        program.clear(null, false);
      }
    }
    showMode();
    drawHandles();
  }

  function showMode() {
    modeView.className = state.editing ? 'uredivanje' : '';
    modeView.textContent = state.editing ?
        'Uređivanje mišem (e: kraj): klik dodaje teme, povlačenje ga pomiče, desni klik ga ' +
        'briše; g: cijeli brojevi (' + (snap ? 'uključeno' : 'isključeno') + ').' :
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
    if (!program.viewerOpen() || !Module['_pagePlanePoint'](x, y)) {
      return null;
    }
    return {x: Module['_pageMappedX'](), y: Module['_pageMappedY']()};
  }

  function windowPoint(px, py) {
    if (!program.viewerOpen() || !Module['_pageWindowPoint'](px, py)) {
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

  // Where the view cannot map the pointer to the plane (zoomed out or in beyond what
  // double can invert): the edit does nothing, and says why.
  function sayUnmapped() {
    say(['Na ovom pogledu mjesto pokazivača ne može se preslikati u ravninu, pa uređivanje ' +
         'ne radi; tipka f prilagođava pogled mnogokutu, r vraća početni.'], true);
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

  // After every change: the text area, the address and the program follow, each at most
  // once per animation frame (a drag sends more moves than the screen shows).
  function edited() {
    if (!shownPending) {
      shownPending = true;
      requestAnimationFrame(showEdit);
    }
    if (ranInFrame === state.frames) {
      if (!editPending) {
        editPending = true;
        requestAnimationFrame(runEdit);
      }
      return;
    }
    runEdit();
  }

  // The text area, written only where its text changed, and the address, as the
  // vertices stand; nothing if they follow already.
  function showEdit() {
    if (!shownPending) {
      return;
    }
    shownPending = false;
    var list = valuesOf(points);
    var text = points.length === 0 ? '' : inputCheck.layoutFor(list);
    if (area.value !== text) {
      area.value = text;
    }
    address.follow(points.length === 0 ? null : list);
  }

  function runEdit() {
    editPending = false;
    ranInFrame = state.frames;
    var list = valuesOf(points);
    if (points.length >= 3) {
      var checked = inputCheck.checkPolygon(list.join('\n'), false);
      say(checked.error ? [checked.error] : checked.notes, !!checked.error);
      if (!checked.error) {
        program.run(list, true);
        return;
      }
    } else {
      say(['Triangulacija počinje kad mnogokut ima tri temena; sada ih ima ' + points.length +
           '.'], false);
    }
    program.clear(points.length > 0 ? list : null, true);
  }

  // The vertices as rings over the picture while editing, and the grid when snapping.
  // Whether the rings' canvas may show anything: until then it has no 2D context, which
  // costs the first picture some milliseconds (chromium makes one on its GPU).
  var handlesDrawn = false;
  function drawHandles() {
    var showing = state.editing && program.viewerOpen();
    if (!showing && !handlesDrawn) {
      return;
    }
    var context = handles.getContext('2d');
    context.clearRect(0, 0, handles.width, handles.height);
    handlesDrawn = showing;
    if (!showing) {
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
        if (points.length >= MAX_VERTICES) {
          say(['Mnogokut može imati najviše ' + MAX_VERTICES + ' temena: ovaj klik nije ' +
               'dodao novo.'], true);
          return;
        }
        var typed = typedPointAt(pixel);
        if (typed === null) {
          sayUnmapped();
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
    if (typed === null) {
      sayUnmapped();
    } else if (typed[0] !== points[dragged][0] || typed[1] !== points[dragged][1]) {
      points[dragged] = typed;
      edited();
    }
  }, true);
  window.addEventListener('mouseup', function(event) {
    if (!takenWhileEditing(event)) {
      return;
    }
    dragged = null;
    showEdit();
    address.settle();  // the edit is done: the address holds it now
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

  return {setEditing: setEditing, drawHandles: drawHandles};
};
