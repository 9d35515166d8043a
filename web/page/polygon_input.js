// Polygons from the address and the text area: each is checked before it reaches the
// program, and what is refused is said beside the text area, the program not started.
var polygonInput = function(state, program, say, edit) {
  var area = document.getElementById('ulaz');
  var button = document.getElementById('pokreni');

  function refuse(error) {
    state.refused = error;
    say([error, 'Program nije pokrenut.'], true);
    program.refused([error, 'Program nije pokrenut.']);
  }

  // A checked polygon runs afresh: the text area and the message follow it.
  function runChecked(checked) {
    state.refused = null;
    say(checked.notes, false);
    program.run(checked.values, false);
  }

  function runAddress() {
    var fromAddress = inputCheck.polygonFromAddress(location.hash);
    if (fromAddress === null) {
      say(['Upiši mnogokut i pritisni Pokreni, ili ga nacrtaj mišem (gumb Uredi mišem).'],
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
      edit.setEditing(false, false);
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
      edit.setEditing(false, false);
    }
    runAddress();
  });

  return {runAddress: runAddress};
};
