// The page's check of a polygon, on its own: what it lets through reaches the program
// as standard input, what it refuses never does, and the message names the value.
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import {test} from 'node:test';

const inputCheck = createRequire(import.meta.url)('../../web/page/input_check.js');

test('input check', async (t) => {
  const cases = [
    // name, text, commas separate, standard input or null, message pattern
    ['the typical run', '5\n4 4\n2 1\n0 4\n4 0\n0 0\n', false,
     '5\n4\n4\n2\n1\n0\n4\n4\n0\n0\n0\n', null],
    ['the typical run as an address', '5,4,4,2,1,0,4,4,0,0,0', true,
     '5\n4\n4\n2\n1\n0\n4\n4\n0\n0\n0\n', null],
    ['signs, points, exponents, CRLF and tabs', '2\r\n+1.5\t-.25\r\n1e3 -2.E-2\r\n', false,
     '2\n+1.5\n-.25\n1e3\n-2.E-2\n', /nema što triangulirati/],
    ['form feeds and vertical tabs separate values, as scanf skips them', '1\f2\v3', false,
     '1\n2\n3\n', /nema što triangulirati/],
    ['count 100 runs', '100 ' + '1 2 '.repeat(100), false, '100\n' + '1\n2\n'.repeat(100), null],
    ['count 101 is refused', '101 ' + '1 2 '.repeat(101), false, null, /"101" je veći od 100/],
    ['count 0 runs an empty window', '0', false, '0\n', /prikaz će biti prazan/],
    ['values past the last vertex are not read', '1 5 5 7 7', false, '1\n5\n5\n', /višak na kraju \(2\)/],
    ['a closing comma in an address', '1,2,3,', true, '1\n2\n3\n', /nema što/],
    ['empty input', ' \n\t', false, null, /Ulaz je prazan/],
    ['count not a number', 'pet 1 2', false, null, /^Broj temena: "pet" nije broj\.$/],
    ['count with a decimal point', '5.0 1 1', false, null, /"5\.0" nije cijeli broj/],
    ['count above 100', '150', false, null, /"150" je veći od 100/],
    ['count far above 100', '99999999999', false, null, /je veći od 100/],
    // Characters that show as nothing or as a space, by code and name.
    ['a no-break space', '3\n0\u00a00 1\n1 1', false, null,
     /^X koordinata 1\. temena: "0\[U\+00A0\]0" \(U\+00A0 je neprelomljivi razmak\) nije broj\.$/],
    ['a zero-width space', '3\n0 0\n1\u200b 1\n1 1', false, null,
     /^X koordinata 2\. temena: "1\[U\+200B\]" \(U\+200B je razmak nulte širine\) nije broj\.$/],
    ['a byte-order mark', '\ufeff3 0 0 1 0 0 1', false, null,
     /^Broj temena: "\[U\+FEFF\]3" \(U\+FEFF je oznaka redoslijeda bajtova \(BOM\)\) nije broj\.$/],
    ['another invisible character, by code', '3 0 0 1\u2060 0 0 1', false, null,
     /"1\[U\+2060\]" nije broj/],
    // The counts beyond int that the desktop reads as %d does (its messages' table):
    // the page refuses them all.
    ['count wrapping to 3 on the desktop', '4294967299 0 0 1 0 0 1', false, null,
     /"4294967299" je veći od 100/],
    ['count wrapping to 100 on the desktop', '4294967396', false, null,
     /"4294967396" je veći od 100/],
    ['count wrapping to INT_MIN on the desktop', '2147483648', false, null,
     /"2147483648" je veći od 100/],
    ['count wrapping to INT_MAX on the desktop', '-2147483649', false, null,
     /"-2147483649" je negativan/],
    ['count beyond a long', '9999999999999999999999', false, null,
     /"9999999999999999999999" je veći od 100/],
    ['negative count', '-5 1 1', false, null, /"-5" je negativan/],
    // Before a digit, a comma may also have been meant between x and y.
    ['decimal comma', '3\n0 0\n2,5 1\n1 1', false, null,
     /^X koordinata 2\. temena: "2,5" ima decimalni zarez; decimalni separator je točka \("2\.5"\); x i y odvoji razmakom\.$/],
    ['a comma between x and y', '3\n0 0\n2,1\n1 1', false, null,
     /^X koordinata 2\. temena: "2,1" ima decimalni zarez; decimalni separator je točka \("2\.1"\); x i y odvoji razmakom\.$/],
    ['a comma before a space', '3\n0 0\n2, 1\n1 1', false, null,
     /^X koordinata 2\. temena: "2," ima decimalni zarez; decimalni separator je točka \("2\."\)\.$/],
    ['a comma between x and y after a decimal point', '3\n0 0\n0.5,1\n1 1', false, null,
     /^X koordinata 2\. temena: "0\.5,1" nije broj; x i y odvoji razmakom\.$/],
    ['a comma before a digit where no number stops', '3\n0 0\nx,1\n1 1', false, null,
     /^X koordinata 2\. temena: "x,1" nije broj\.$/],
    ['an exponent without digits, read differently by the two C libraries', '3\n0 0\n3e 1\n1 1',
     false, null, /X koordinata 2\. temena: "3e" nije broj/],
    ['a letter', '3\n0 0\n1 y\n1 1', false, null, /Y koordinata 2\. temena: "y" nije broj/],
    ['nan, inf and hexadecimal are no plain numbers', '2 nan 0 0 0', false, null, /"nan" nije broj/],
    ['hexadecimal', '2 0 0x10 0 0', false, null, /"0x10" nije broj/],
    ['too large for a float', '2 1e39 0 0 0', false, null, /"1e39" je prevelik broj/],
    ['a non-breaking space is no separator', '2 1\u00a02 0 0 0', false, null, /nije broj/],
    ['too few values', '5\n4 4\n2 1\n0', false, null,
     /^Ulaz završava prije y koordinate 3\. temena: za 5 temena treba 11 vrijednosti, a upisano ih je 6\.$/],
    ['two commas in a row in an address', '2,0,,1,1', true, null, /Prazno mjesto između zareza: 3\./],
    ['a long token is cut in the message', '1 ' + 'x'.repeat(200) + ' 0', false, null,
     /"x{30}\.\.\."/],
    ['a token of 30 characters is shown whole', '1 ' + 'x'.repeat(30) + ' 0', false, null,
     /: "x{30}" nije broj\.$/],
    ['a token of 31 characters is cut', '1 ' + 'x'.repeat(31) + ' 0', false, null,
     /: "x{30}\.\.\." nije broj\.$/],
  ];
  for (const [name, text, commas, input, message] of cases) {
    await t.test(name, () => {
      const checked = inputCheck.checkPolygon(text, commas);
      if (input === null) {
        assert.equal(checked.input, undefined, 'refused input must not reach the program');
        assert.match(checked.error, message);
      } else {
        assert.equal(checked.error, undefined);
        assert.equal(checked.input, input);
        if (message) {
          assert.match(checked.notes.join('\n'), message);
        } else {
          assert.deepEqual(checked.notes, []);
        }
      }
    });
  }
});

// The float range as strtof ends it, from the decimal value itself: halfway between the
// largest float (2^128 - 2^104) and 2^128, at 2^128 - 2^103 =
// 340282356779733661637539395458142568448, which as a tie rounds to the even 2^128, inf.
// The desktop's tests pin glibc's reading of the same values.
test('the float limit', async (t) => {
  const HALF = '340282356779733661637539395458142568448';
  const cases = [
    // token, refused
    ['340282346638528859811704183484516925440', false],  // the largest float itself
    ['340282356779733661637539395458142568447', false],
    [HALF, true],
    ['340282356779733661637539395458142568449', true],
    ['340282366920938463463374607431768211456', true],  // 2^128
    ['-340282356779733661637539395458142568447', false],
    ['-' + HALF, true],
    // Its nearest double is the halfway value: rounding twice would call it inf.
    ['3.4028235677973366e38', false],
    ['3.40282356779733661637539395458142568447e38', false],
    ['3.40282356779733661637539395458142568448E+38', true],
    ['-34028235677973366163753939545814256844.8e1', true],
    ['340282356779733661637539395458142568447.999', false],
    [HALF + '.000', true],
    ['3402823567797336616375393954581425684e2', false],
    ['3402823567797336616375393954581425685e2', true],
    ['0.000340282356779733661637539395458142568448e42', true],
    ['3402823567797336616375393954581425684479e-1', false],
    ['99999999999999999999999999999999999999', false],
    ['1e38', false],
    ['0001e38', false],
    ['000' + HALF, true],
    ['1e39', true],
    ['1e99999999999999999999', true],
    ['0e99999999999999999999', false],
    ['1e-99999999999999999999', false],
  ];
  for (const [token, refused] of cases) {
    await t.test(token, () => {
      const checked = inputCheck.checkPolygon('1 ' + token + ' 0', false);
      if (refused) {
        assert.match(checked.error, /je prevelik broj/);
      } else {
        assert.equal(checked.error, undefined);
        assert.equal(checked.input, '1\n' + token + '\n0\n');
      }
    });
  }
});

// The text area's form of an address: the count, then a vertex a line, and the values
// of an unfinished vertex on the last line.
test('layout', async (t) => {
  const cases = [
    ['the typical run', '5,4,4,2,1,0,4,4,0,0,0', '5\n4 4\n2 1\n0 4\n4 0\n0 0'],
    ['an unfinished vertex', '2,0,0,1', '2\n0 0\n1'],
    ['only the count', '3', '3'],
  ];
  for (const [name, values, text] of cases) {
    await t.test(name, () => {
      assert.equal(inputCheck.layoutFor(values.split(',')), text);
    });
  }
});

test('address', async (t) => {
  const cases = [
    ['no polygon', '', null],
    ['only the hash sign', '#', null],
    ['numbers and commas', '#5,4,4', {text: '5,4,4', commasSeparate: true}],
    ['URL-encoded text', '#3%0A0%200%0A1%200%0A0%201', {text: '3\n0 0\n1 0\n0 1', commasSeparate: false}],
    ['a decimal comma in encoded text stays one value', '#1%200%2C5%201',
     {text: '1 0,5 1', commasSeparate: false}],
    ['markup is text', '#%3Cimg%20src=x%20onerror=alert(1)%3E',
     {text: '<img src=x onerror=alert(1)>', commasSeparate: false}],
    ['a broken escape', '#5%2', 'error'],
  ];
  for (const [name, hash, want] of cases) {
    await t.test(name, () => {
      const got = inputCheck.polygonFromAddress(hash);
      if (want === 'error') {
        assert.match(got.error, /nije ispravno kodirana/);
      } else {
        assert.deepEqual(got, want);
      }
    });
  }
  await t.test('the address of checked values runs them again', () => {
    const checked = inputCheck.checkPolygon('4\n0 0\n2 0\n2 2\n0 2\n', false);
    const address = inputCheck.addressFor(checked.values);
    assert.equal(address, '#4,0,0,2,0,2,2,0,2');
    const back = inputCheck.polygonFromAddress(address);
    assert.equal(inputCheck.checkPolygon(back.text, back.commasSeparate).input, checked.input);
  });
});
