// Touch and pen on the picture, through pointer events. Each gesture is handed on as the
// mouse's events that make the same thing, so that whatever listens for the mouse (edit
// mode, then the program) does with it exactly what it does with the mouse: one finger
// is the left button (a pan, or a click); two fingers pinch as the right button zooms,
// the fingers' spread drawing up (nearer) or down (farther). In edit mode a tap is a
// click (it adds a vertex), a drag moves one as the same mouse drag would, and a long
// press is a right click (it removes one). The mouse's own events pass untouched.
var pointerInput = function(state) {
  var canvas = document.getElementById('canvas');
  var LONG_PRESS_MS = 600;
  var SLOP_PIXELS = 8;  // a finger that moves less than this (screen pixels) has not moved
  var fingers = new Map();  // pointer id -> its position now, {x, y} (client pixels)
  var gesture = null;       // the gesture under way, from its first finger down to the last up

  // A mouse reports whole screen pixels; a finger, fractions of one. The same whole
  // pixel a mouse there would report, so that a gesture lands where the mouse's does.
  function send(type, x, y, button) {
    canvas.dispatchEvent(new MouseEvent(type, {
      bubbles: true, cancelable: true, view: window, clientX: Math.floor(x),
      clientY: Math.floor(y), button: button,
      buttons: type === 'mouseup' ? 0 : (button === 2 ? 2 : 1),
    }));
  }

  function spread() {
    var p = Array.from(fingers.values());
    return {centre: {x: (p[0].x + p[1].x) / 2, y: (p[0].y + p[1].y) / 2},
            distance: Math.hypot(p[0].x - p[1].x, p[0].y - p[1].y)};
  }

  function begin(event) {
    var at = {x: event.clientX, y: event.clientY};
    if (state.editing) {
      gesture = {kind: 'pending', start: at, id: event.pointerId};
      gesture.timer = setTimeout(function() {
        send('mousedown', at.x, at.y, 2);
        send('mouseup', at.x, at.y, 2);
        gesture.kind = 'done';
      }, LONG_PRESS_MS);
    } else {
      gesture = {kind: 'pan', at: at, id: event.pointerId};
      send('mousedown', at.x, at.y, 0);
    }
  }

  // A second finger: the pan ends where the first one is, and the pinch begins.
  function pinch() {
    if (gesture.kind !== 'pan') {
      endPending();
      gesture.kind = 'done';  // edit mode has no pinch
      return;
    }
    send('mouseup', gesture.at.x, gesture.at.y, 0);
    var s = spread();
    gesture = {kind: 'pinch', centre: s.centre, from: s.distance, at: s.centre};
    send('mousedown', s.centre.x, s.centre.y, 2);
  }

  function endPending() {
    if (gesture && gesture.timer !== undefined) {
      clearTimeout(gesture.timer);
    }
  }

  function moved(event) {
    var at = fingers.get(event.pointerId);
    if (gesture.kind === 'pending' && event.pointerId === gesture.id &&
        Math.hypot(at.x - gesture.start.x, at.y - gesture.start.y) >= SLOP_PIXELS) {
      endPending();
      gesture.kind = 'drag';
      send('mousedown', gesture.start.x, gesture.start.y, 0);
    }
    if ((gesture.kind === 'drag' || gesture.kind === 'pan') && event.pointerId === gesture.id) {
      gesture.at = at;
      send('mousemove', at.x, at.y, 0);
    } else if (gesture.kind === 'pinch' && fingers.size === 2) {
      var s = spread();
      gesture.at = {x: gesture.centre.x, y: gesture.centre.y - (s.distance - gesture.from)};
      send('mousemove', gesture.at.x, gesture.at.y, 2);
    }
  }

  function ended(event) {
    if (gesture.kind === 'pending') {
      endPending();
      send('mousedown', gesture.start.x, gesture.start.y, 0);
      send('mouseup', gesture.start.x, gesture.start.y, 0);
    } else if (gesture.kind === 'drag' || gesture.kind === 'pan') {
      send('mouseup', gesture.at.x, gesture.at.y, 0);
    } else if (gesture.kind === 'pinch') {
      send('mouseup', gesture.at.x, gesture.at.y, 2);
    }
    gesture.kind = 'done';  // the fingers still down do nothing more
  }

  function touchLike(event) {
    return event.pointerType === 'touch' || event.pointerType === 'pen';
  }

  canvas.addEventListener('pointerdown', function(event) {
    if (!touchLike(event)) {
      return;
    }
    event.preventDefault();  // no mouse events of the browser's own for it
    try {
      canvas.setPointerCapture(event.pointerId);
    } catch (e) {
      // a pointer already gone: its up comes anyway
    }
    fingers.set(event.pointerId, {x: event.clientX, y: event.clientY});
    if (fingers.size === 1) {
      begin(event);
    } else if (fingers.size === 2 && gesture) {
      pinch();
    }
  });
  window.addEventListener('pointermove', function(event) {
    if (!touchLike(event) || !fingers.has(event.pointerId)) {
      return;
    }
    fingers.set(event.pointerId, {x: event.clientX, y: event.clientY});
    if (gesture) {
      moved(event);
    }
  });
  function up(event) {
    if (!touchLike(event) || !fingers.has(event.pointerId)) {
      return;
    }
    fingers.set(event.pointerId, {x: event.clientX, y: event.clientY});
    if (gesture && gesture.kind !== 'done') {
      ended(event);
    }
    fingers.delete(event.pointerId);
    if (fingers.size === 0) {
      gesture = null;
    }
  }
  window.addEventListener('pointerup', up);
  window.addEventListener('pointercancel', up);
  // The touches themselves are taken here, ahead of the program's touch handler (which
  // would make mouse events of its own from them, and cannot cancel them from its
  // passive listeners), so that only the pointer events above act.
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(type) {
    window.addEventListener(type, function(event) {
      if (event.target === canvas) {
        event.preventDefault();
        event.stopImmediatePropagation();
      }
    }, {capture: true, passive: false});
  });
};
