// The page's handouts, from the program's own SVG writer: Preuzmi SVG saves the picture
// shown as an SVG file (as s does), and Ispis prints the whole replay through the
// browser's print: the step table first, then the handout's pages, one a sheet, their
// captions as text. The SVG is the program's own, shown as markup only in the print view.
var handout = function(state, program) {
  var saveButton = document.getElementById('preuzmi-svg');
  var printButton = document.getElementById('ispis');
  var printView = document.getElementById('ispis-stranice');
  state.svgs = [];  // the SVG files offered: {name, svg}
  state.printedPages = 0;

  // An SVG the program wrote (s, or the button), offered as a download of its name.
  function offerSvg(svg, name) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([svg], {type: 'image/svg+xml'}));
    link.download = name;
    link.click();
    state.svgs.push({name: name, svg: svg});
  }

  // The handout's pages as SVG documents, the first with the polygon and the console.
  function pages() {
    return UTF8ToString(Module['_pageHandout']()).split('\f').filter(Boolean);
  }

  function preparePrint() {
    printView.replaceChildren();
    var heading = document.createElement('h2');
    heading.textContent = 'Koraci algoritma';
    printView.appendChild(heading);
    var table = document.getElementById('koraci').cloneNode(true);
    table.removeAttribute('id');
    table.hidden = false;  // the page hides it while the prediction mode asks; the print has it
    table.className = 'ispis-koraci';
    printView.appendChild(table);
    pages().forEach(function(svg) {
      var parsed = new DOMParser().parseFromString(svg, 'image/svg+xml');
      var page = document.createElement('div');
      page.className = 'ispis-stranica';
      var picture = document.importNode(parsed.documentElement, true);
      picture.setAttribute('width', '100%');
      picture.removeAttribute('height');
      page.appendChild(picture);
      printView.appendChild(page);
    });
    state.printedPages = printView.querySelectorAll('.ispis-stranica').length;
  }

  saveButton.addEventListener('click', function() {
    if (program.viewerOpen() && program.shownValues() !== null) {
      Module['_pageRequestSvg']();
    }
  });
  printButton.addEventListener('click', function() {
    if (program.shownValues() === null) {
      return;
    }
    preparePrint();
    window.print();
  });

  return {offerSvg: offerSvg, preparePrint: preparePrint};
};
