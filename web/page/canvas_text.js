// The program's bitmap-font text (labels, help panel, replay captions; see
// web/glut/bitmap_text.cpp), collected while a frame is drawn and shown as HTML over the
// canvas when the frame differs in text from the one before. Each text is set as text.
var canvasText = function() {
  var overlay = document.getElementById('natpisi');
  var canvas = document.getElementById('canvas');
  var frame = document.getElementById('prozor');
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

  function rasterPosition(x, y, colour) {
    raster = {x: x, y: y, colour: colour.slice(0, 3)};
  }

  function bitmapText(font, text) {
    var width = textWidth(font, text);
    framesText.push([raster.x, raster.y, raster.colour, font, text]);
    raster.x += width;
    return width;
  }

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

  // No text over the canvas, until a frame brings some.
  function clearText() {
    overlay.replaceChildren();
    shownText = '[]';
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

  return {
    rasterPosition: rasterPosition,
    bitmapText: bitmapText,
    textWidth: textWidth,
    showText: showText,
    clearText: clearText,
    canvasScale: canvasScale,
  };
};
