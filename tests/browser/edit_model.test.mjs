// The page's rounding of coordinates from the mouse, on its own: a pixel's size in the
// plane, down to a power of ten, decides the decimals, and the text is what a student
// would type.
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import {test} from 'node:test';

const editModel = createRequire(import.meta.url)('../../web/page/edit_model.js');

test('a pixel\'s size rounds down to a power of ten', () => {
  const cases = [
    // pixel size, step
    [0.0137, 0.01], [0.01, 0.01], [0.0999, 0.01], [0.1, 0.1], [0.57, 0.1], [1, 1], [3.7, 1],
    [12, 10], [250, 100], [1e-9, 1e-6], [0, 1], [Infinity, 1], [NaN, 1],
  ];
  for (const [size, step] of cases) {
    assert.equal(editModel.roundingStep(size), step, `${size}`);
  }
});

test('coordinates are written with the step\'s decimals at most', () => {
  const cases = [
    // value, step, text
    [2.3456, 0.01, '2.35'], [2.3, 0.01, '2.3'], [2.999, 0.01, '3'], [-0.004, 0.01, '0'],
    [-1.26, 0.1, '-1.3'], [7.49, 1, '7'], [-0.4, 1, '0'], [123.4, 10, '120'],
    [0.1 + 0.2, 0.1, '0.3'], [5.0000004, 1e-6, '5'], [-3.1415926, 1e-6, '-3.141593'],
  ];
  for (const [value, step, text] of cases) {
    const got = editModel.rounded(value, step);
    assert.equal(got, text, `${value} by ${step}`);
    assert.match(got, /^-?[0-9]+(\.[0-9]*[1-9])?$/, 'a plain decimal, as the input check takes');
  }
});
