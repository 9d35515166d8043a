// Where emscripten's GLUT behaves differently from freeglut in something the program
// relies on, mended for the page.
mergeInto(LibraryManager.library, {
  // Its motion handler passes the pointer's previous position, so every drag step
  // lagged one event behind and a drag stopped short of where the pointer let go. This
  // one passes the position the event reports, as freeglut does.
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
  $GLUT__deps: ['$Browser', 'glutPostRedisplay', '$mendedMousemove'],
  $GLUT__postset: 'GLUT.onMousemove = mendedMousemove;',

  // Its idle callback runs on a 4 ms timer, drawing some 170 frames a second that the
  // screen never shows; once per animation frame is as often as the display refreshes.
  glutIdleFunc__deps: ['$GLUT'],
  glutIdleFunc: function(func) {
    function callback() {
      if (GLUT.idleFunc) {
        {{{ makeDynCall('v', 'GLUT.idleFunc') }}}();
        requestAnimationFrame(callback);
      }
    }
    if (!GLUT.idleFunc) {
      requestAnimationFrame(callback);
    }
    GLUT.idleFunc = func;
  },

  // A frame is complete when the program swaps; the page counts them (the browser
  // presents the canvas by itself).
  glutSwapBuffers: function() {
    if (Module['onFrame']) {
      Module['onFrame']();
    }
  },
});
