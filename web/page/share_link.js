// The link to the polygon shown, under the input: the page's whole address with the
// polygon in it, following every run and edit, and a button that copies it (through
// the Clipboard API; where that is missing or refused, the field is selected for the
// student to copy).
var shareLink = function() {
  var field = document.getElementById('poveznica');
  var button = document.getElementById('kopiraj');
  var note = document.getElementById('kopirano');

  // values: the polygon's (count first), or null for none.
  function follow(values) {
    var page = location.href.split('#')[0];
    field.value = values === null ? page : page + inputCheck.addressFor(values);
    note.textContent = '';
  }

  function selectField() {
    field.focus();
    field.select();
    if (document.execCommand && document.execCommand('copy')) {
      note.textContent = 'Poveznica je kopirana.';
    } else {
      note.textContent = 'Poveznica je označena: kopiraj je tipkama Ctrl+C.';
    }
  }

  button.addEventListener('click', function() {
    var link = field.value;
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
      selectField();
      return;
    }
    navigator.clipboard.writeText(link).then(function() {
      note.textContent = 'Poveznica je kopirana.';
    }, selectField);
  });

  return {follow: follow};
};
