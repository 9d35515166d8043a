// Where emscripten's GLUT behaves differently from freeglut in something the program
// relies on, mended for the page.
mergeInto(LibraryManager.library, {
  // Its motion handler passes the pointer's previous position, so every drag step
  // would lag one event behind and a drag stop short of where the pointer lets go.
  // This one passes the position the event reports, as freeglut does.
  $mendedMousemove__deps: ['$Browser'],
  $mendedMousemove: function(event) {
    var lastX = Browser.mouseX;
    var lastY = Browser.mouseY;
    Browser.calculateMouseEvent(event);
    var x = Browser.mouseX;
    var y = Browser.mouseY;
    if (x == lastX && y == lastY) return;
    if (GLUT.buttons == 0 && event.target == Module['canvas'] && GLUT.passiveMotionFunc) {
      event.preventDefault();
      GLUT.saveModifiers(event);
      {{{ makeDynCall('vii', 'GLUT.passiveMotionFunc') }}}(x, y);
    } else if (GLUT.buttons != 0 && GLUT.motionFunc) {
      event.preventDefault();
      GLUT.saveModifiers(event);
      {{{ makeDynCall('vii', 'GLUT.motionFunc') }}}(x, y);
    }
  },
  // Its key handlers listen on the whole page and take every key they know, so that
  // nothing could be typed into the text area once the program listens for keys. The
  // program gets the keys typed anywhere but in the page's own fields, except those the
  // page holds back (Module.keysHeld: under a refused input's veil), which still do
  // nothing else (Tab would move the focus to a button, Space scroll the page).
  $keysOutsideFields: function(handler) {
    return function(event) {
      var target = event.target;
      if (target && /^(TEXTAREA|INPUT|BUTTON|SELECT)$/.test(target.tagName)) return;
      if (Module['keysHeld'] && Module['keysHeld'](event)) {
        if (!event['ctrlKey'] && !event['altKey'] && !event['metaKey']) event.preventDefault();
        return;
      }
      handler(event);
    };
  },
  // Its wheel handler takes every wheel turn on the page and reports only a press. As
  // in freeglut, a turn over the picture is now a press and a release of button 3 (up)
  // or 4 (down), so that, as there, it ends any drag. It listens for the older
  // mousewheel and DOMMouseScroll events, which not every browser sends (Firefox does
  // not for a turn made through WebDriver); this takes the standard wheel event alone.
  $mendedMouseWheel__deps: ['$Browser'],
  $mendedMouseWheel: function(event) {
    if (event.type != 'wheel' || event.target != Module['canvas'] || !GLUT.mouseFunc) return;
    if (event.deltaY == 0) return;
    Browser.calculateMouseEvent(event);
    var button = event.deltaY < 0 ? 3 : 4;
    event.preventDefault();
    GLUT.saveModifiers(event);
    {{{ makeDynCall('viiii', 'GLUT.mouseFunc') }}}(button, 0 /* GLUT_DOWN */, Browser.mouseX, Browser.mouseY);
    {{{ makeDynCall('viiii', 'GLUT.mouseFunc') }}}(button, 1 /* GLUT_UP */, Browser.mouseX, Browser.mouseY);
  },
  // It reports Backspace and Delete as special keys of its own (120 and 111), which
  // freeglut has not: there they are the characters 8 and 127, as the window's key
  // table names Backspace. And it reads a character from the key's code as a US
  // keyboard with Chrome's codes has it, so that + and - did nothing in Firefox (codes
  // 61 and 173) and + unshifted (a Croatian keyboard) came as =: a key that types one
  // printable ASCII character gives that character, as freeglut gives what X typed.
  $mendedKeydown__deps: ['$Browser'],
  $mendedKeydown: function(handler) {
    return function(event) {
      var typed = event['key'];
      var character = typeof typed === 'string' && typed.length === 1 && typed >= ' ' &&
                      typed <= '~' ? typed.charCodeAt(0) : {8: 8, 46: 127}[event['keyCode']];
      if (character === undefined || event['ctrlKey'] || event['altKey'] || event['metaKey']) {
        handler(event);
        return;
      }
      if (GLUT.keyboardFunc) {
        event.preventDefault();
        GLUT.saveModifiers(event);
        {{{ makeDynCall('viii', 'GLUT.keyboardFunc') }}}(character, Browser.mouseX, Browser.mouseY);
      }
    };
  },
  $GLUT__deps: ['$Browser', 'glutPostRedisplay', '$mendedMousemove', '$keysOutsideFields',
                '$mendedMouseWheel', '$mendedKeydown'],
  $GLUT__postset: 'GLUT.onMousemove = mendedMousemove;' +
      'GLUT.onMouseWheel = mendedMouseWheel;' +
      'window.addEventListener("wheel", mendedMouseWheel, {capture: true, passive: false});' +
      'GLUT.onKeydown = keysOutsideFields(mendedKeydown(GLUT.onKeydown));' +
      'GLUT.onKeyup = keysOutsideFields(GLUT.onKeyup);',

  // Its idle callback runs on a 4 ms timer, drawing some 170 frames a second that the
  // screen never shows. Here it runs on the next animation frame after the program asks
  // for one (pageAskFrame, when the picture may have changed), and only then: a page
  // that nothing changes asks the browser for no frame at all.
  $idleFrame: {asked: false},
  pageAskFrame__deps: ['$GLUT', '$idleFrame'],
  pageAskFrame: function() {
    if (idleFrame.asked || !GLUT.idleFunc) return;
    idleFrame.asked = true;
    requestAnimationFrame(function() {
      idleFrame.asked = false;
      if (GLUT.idleFunc) {
        {{{ makeDynCall('v', 'GLUT.idleFunc') }}}();
      }
    });
  },
  glutIdleFunc__deps: ['$GLUT', 'pageAskFrame'],
  glutIdleFunc: function(func) {
    GLUT.idleFunc = func;
    _pageAskFrame();
  },

  // freeglut's way out of the event loop, which emscripten's GLUT lacks: the program
  // stops drawing and listening, as its window would close, and the page says so.
  glutLeaveMainLoop__deps: ['$GLUT'],
  glutLeaveMainLoop: function() {
    GLUT.idleFunc = GLUT.displayFunc = GLUT.reshapeFunc = null;
    GLUT.mouseFunc = GLUT.motionFunc = GLUT.passiveMotionFunc = null;
    GLUT.keyboardFunc = GLUT.keyboardUpFunc = GLUT.specialFunc = GLUT.specialUpFunc = null;
    if (Module['onQuit']) {
      Module['onQuit']();
    }
  },

  // A frame is complete when the program swaps; the page counts them (the browser
  // presents the canvas by itself). What the GL stand-in held back is drawn first.
  glutSwapBuffers__deps: ['$drawHeld'],
  glutSwapBuffers: function() {
    drawHeld();
    if (Module['onFrame']) {
      Module['onFrame']();
    }
  },
});
