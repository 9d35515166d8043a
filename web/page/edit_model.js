// The numbers of editing with the mouse, apart from the page so that Node can test them:
// a coordinate from the mouse is rounded to a short decimal that depends on how much of
// the plane one pixel covers, so that the link stays short and a student can type it.
var editModel = (function() {
  // A pixel's size in the plane, rounded down to a power of ten (1e-6 at the least).
  function roundingStep(pixelSize) {
    if (!(pixelSize > 0) || !isFinite(pixelSize)) {
      return 1;
    }
    return Math.pow(10, Math.max(Math.floor(Math.log10(pixelSize) + 1e-9), -6));
  }

  // value to the nearest multiple of step, written with no more decimals than step has:
  // "2.35", "-4", "120"; never "-0".
  function rounded(value, step) {
    var decimals = Math.max(0, -Math.round(Math.log10(step)));
    var text = (Math.round(value / step) * step).toFixed(decimals);
    if (decimals > 0) {
      text = text.replace(/0+$/, '').replace(/\.$/, '');
    }
    return text === '-0' ? '0' : text;
  }

  return {roundingStep: roundingStep, rounded: rounded};
})();

if (typeof module !== 'undefined') {
  module.exports = editModel;
}
