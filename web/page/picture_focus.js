// Where the keys go: to the program, unless the student is typing in the text area. The
// program's keys skip the page's buttons and fields (web/glut/glut_mends.js), and a
// focused button would take Space and Enter for itself; so once a button, a row of the
// step table or the speed choice has done its work, once Ctrl+Enter has run the text,
// after a click on the picture and after Esc in the text area, the focus goes to the
// picture. The picture takes no focus by Tab (tabindex -1): Tab is the program's key.
var pictureFocus = function() {
  var canvas = document.getElementById('canvas');
  var area = document.getElementById('ulaz');

  function toPicture() {
    if (!canvas.hidden) {
      canvas.focus({preventScroll: true});
    } else if (document.activeElement && document.activeElement !== document.body) {
      document.activeElement.blur();  // no picture: the page's body takes the keys
    }
  }

  // After the click's own listeners (this one listens on the document, where the click
  // arrives last), whether it came from the mouse, a key or button.click().
  // A click that put the focus into a text field itself (the link's field, selected to
  // be copied) leaves it there.
  document.addEventListener('click', function(event) {
    var focused = document.activeElement;
    if (focused && focused.tagName === 'INPUT') {
      return;
    }
    if (event.target.closest && event.target.closest('button, #koraci tbody tr')) {
      toPicture();
    }
  });
  document.addEventListener('change', function(event) {
    if (event.target.tagName === 'SELECT') {
      toPicture();
    }
  });
  // The program's press handler keeps the browser from focusing the picture itself.
  canvas.addEventListener('pointerdown', toPicture);
  area.addEventListener('keydown', function(event) {
    if (event.key === 'Escape') {
      event.preventDefault();
      toPicture();
    }
  });

  return {toPicture: toPicture};
};
