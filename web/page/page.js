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
      showText();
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
      say(['Program je zavrsio. Pokreni ga ponovno gumbom Pokreni.'], false);
    };
    state.ran = true;
  }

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
  // A wheel turn over the picture goes to the program; the page does not scroll with it.
  canvas.addEventListener('wheel', function(event) {
    event.preventDefault();
  }, {passive: false});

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
