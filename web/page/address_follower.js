// The address follows an edit through history.replaceState, so no history entry piles
// up; at most five times a second, as browsers ignore a flood of them, and always once
// the edits stop.
var addressFollower = function() {
  var ADDRESS_EVERY_MS = 200;
  var addressTimer = null;
  var addressShownAt = -Infinity;
  // The values of the edited polygon (count first, as strings), or null for no vertex.
  var editedValues = null;

  function showAddress() {
    clearTimeout(addressTimer);
    addressTimer = null;
    addressShownAt = performance.now();
    var address = editedValues === null ? location.pathname + location.search :
                                          inputCheck.addressFor(editedValues);
    if (address !== location.hash) {
      history.replaceState(null, '', address);
    }
  }

  // After every change of the edit: the address shows values soon.
  function follow(values) {
    editedValues = values;
    if (addressTimer === null) {
      var wait = addressShownAt + ADDRESS_EVERY_MS - performance.now();
      addressTimer = setTimeout(showAddress, Math.max(wait, 0));
    }
  }

  // The address at once, if it is still to follow an edit.
  function settle() {
    if (addressTimer !== null) {
      showAddress();
    }
  }

  return {follow: follow, settle: settle};
};
