// The page's check of a polygon before it reaches the program: the count, then x and y
// of each vertex, read in the order the program reads them. The browser's C library
// reads some malformed numbers differently from the desktop's (3e, say), so only input
// that both read alike reaches the program: plain decimal numbers with a decimal point.
// Plain functions on strings, no page: the tests load this file in Node as well.

var inputCheck = (function() {
  var MAX_VERTICES = 100;

  // The characters the program's reads skip between numbers.
  var SEPARATORS = /[ \t\n\v\f\r]+/;

  var COUNT = /^[+-]?[0-9]+$/;
  var DECIMAL = /^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$/;
  var DECIMAL_COMMA = /^[+-]?([0-9]+,[0-9]*|,[0-9]+)([eE][+-]?[0-9]+)?$/;
  // A token whose reading stops at a comma with a digit after it (2,1; 0.5,1; -,5): the
  // comma may as well have been meant to separate x from y. The program takes the signs
  // and a lone point before it with failed reads, and gets to the comma all the same.
  var COMMA_BEFORE_DIGIT = /^[+-]*(([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?|\.)?,[0-9]/;
  // A decimal number's digits before and after the point, and its exponent.
  var DECIMAL_PARTS = /^[+-]?([0-9]*)\.?([0-9]*)(?:[eE]([+-]?[0-9]+))?$/;

  // Where the float range ends for strtof, which rounds the decimal value itself to
  // nearest: halfway between the largest float, 2^128 - 2^104, and 2^128, that is
  // 2^128 - 2^103. The halfway value is a tie, and goes to 2^128 (inf), the even one.
  var TWO = BigInt(2), TEN = BigInt(10);
  var FLOAT_OVERFLOW = TWO ** BigInt(128) - TWO ** BigInt(103);
  var FLOAT_OVERFLOW_DIGITS = FLOAT_OVERFLOW.toString().length;

  // Whether a plain decimal number (DECIMAL) is beyond the float range: exactly, from
  // its digits, since a double in between would round a second time.
  function beyondFloat(token) {
    var parts = DECIMAL_PARTS.exec(token);
    var digits = (parts[1] + parts[2]).replace(/^0+/, '');
    if (digits === '') {
      return false;  // zero, whatever its exponent
    }
    // The value is digits * 10^scale; its leading digit stands at 10^lead.
    var scale = BigInt(parts[3] || '0') - BigInt(parts[2].length);
    var lead = scale + BigInt(digits.length - 1);
    var limitLead = BigInt(FLOAT_OVERFLOW_DIGITS - 1);
    if (lead !== limitLead) {
      return lead > limitLead;
    }
    // Here scale is within the token's length of the limit's 38, so the powers are small.
    var value = BigInt(digits);
    return scale >= 0 ? value * TEN ** scale >= FLOAT_OVERFLOW :
                        value >= FLOAT_OVERFLOW * TEN ** -scale;
  }

  // Characters a message would show as nothing or as a plain space: by their code in
  // the quote, and the common ones by name after it.
  var INVISIBLE = /[\u0000-\u001f\u007f-\u00a0\u00ad\u1680\u180e\u2000-\u200f\u2028-\u202f\u205f-\u206f\u3000\ufeff]/g;
  var INVISIBLE_NAMES = {
    'U+00A0': 'neprelomljivi razmak',
    'U+200B': 'razmak nulte širine',
    'U+FEFF': 'oznaka redoslijeda bajtova (BOM)',
  };

  function codeOf(c) {
    return 'U+' + c.charCodeAt(0).toString(16).toUpperCase().padStart(4, '0');
  }

  // The offending text as it appears in a message: quoted, and cut when long.
  function quoted(token) {
    var shown = token.length > 30 ? token.slice(0, 30) + '...' : token;
    var codes = [];
    shown = shown.replace(INVISIBLE, function(c) {
      var code = codeOf(c);
      if (codes.indexOf(code) < 0) {
        codes.push(code);
      }
      return '[' + code + ']';
    });
    var names = codes.map(function(code) {
      return INVISIBLE_NAMES[code] ? code + ' je ' + INVISIBLE_NAMES[code] : null;
    }).filter(function(name) {
      return name !== null;
    });
    return '"' + shown + '"' + (names.length > 0 ? ' (' + names.join(', ') + ')' : '');
  }

  // The name of value i (0 the count, then x and y of each vertex), in the nominative and
  // in the genitive, as the messages use it.
  function valueName(i) {
    if (i === 0) {
      return {nominative: 'broj temena', genitive: 'broja temena'};
    }
    var vertex = Math.floor((i - 1) / 2) + 1;
    var axis = i % 2 === 1 ? 'x' : 'y';
    return {
      nominative: axis + ' koordinata ' + vertex + '. temena',
      genitive: axis + ' koordinate ' + vertex + '. temena',
    };
  }

  function capitalised(text) {
    return text.charAt(0).toUpperCase() + text.slice(1);
  }

  // Splits the text into the values it holds: at whitespace, as the program reads, or,
  // for an address without whitespace, at commas. Returns {values} or {error}.
  function splitValues(text, commasSeparate) {
    if (!commasSeparate) {
      var words = text.split(SEPARATORS).filter(function(word) { return word !== ''; });
      return {values: words};
    }
    var pieces = text.split(',');
    if (pieces[pieces.length - 1] === '') {
      pieces.pop();  // a closing comma, as in "5,4,4,"
    }
    for (var i = 0; i < pieces.length; ++i) {
      if (pieces[i] === '') {
        return {error: 'Prazno mjesto između zareza: ' + (i + 1) + '. vrijednost nedostaje.'};
      }
    }
    return {values: pieces};
  }

  function checkCount(token) {
    var name = 'Broj temena';
    if (!COUNT.test(token)) {
      if (DECIMAL.test(token) || DECIMAL_COMMA.test(token)) {
        return name + ': ' + quoted(token) + ' nije cijeli broj.';
      }
      return name + ': ' + quoted(token) + ' nije broj.';
    }
    var count = Number(token);
    if (count > MAX_VERTICES) {
      return name + ' ' + quoted(token) + ' je veći od ' + MAX_VERTICES + ': program čita najviše ' +
          MAX_VERTICES + ' temena.';
    }
    if (count < 0) {
      return name + ' ' + quoted(token) + ' je negativan.';
    }
    return null;
  }

  function checkCoordinate(token, i) {
    var name = capitalised(valueName(i).nominative);
    // As the program's own message says.
    var separate = COMMA_BEFORE_DIGIT.test(token) ? '; x i y odvoji razmakom' : '';
    if (DECIMAL_COMMA.test(token)) {
      return name + ': ' + quoted(token) + ' ima decimalni zarez; decimalni separator je točka (' +
          quoted(token.replace(',', '.')) + ')' + separate + '.';
    }
    if (!DECIMAL.test(token)) {
      return name + ': ' + quoted(token) + ' nije broj' + separate + '.';
    }
    if (beyondFloat(token)) {
      return name + ': ' + quoted(token) + ' je prevelik broj (najveći je oko 3.4e38).';
    }
    return null;
  }

  // Checks a polygon's text. Returns {error} for the first value the program would read
  // wrongly (nothing may run then), or {values, input, notes}: the values the program
  // reads, its standard input, and remarks that do not stop the run.
  function checkPolygon(text, commasSeparate) {
    var split = splitValues(text, commasSeparate);
    if (split.error) {
      return {error: split.error};
    }
    var values = split.values;
    if (values.length === 0) {
      return {error: 'Ulaz je prazan: upiši broj temena, zatim x i y svakog temena.'};
    }
    var error = checkCount(values[0]);
    if (error) {
      return {error: error};
    }
    var count = Number(values[0]);
    var needed = 1 + 2 * count;
    for (var i = 1; i < needed; ++i) {
      if (i >= values.length) {
        return {
          error: 'Ulaz završava prije ' + valueName(i).genitive + ': za ' + count +
              ' temena treba ' + needed + ' vrijednosti, a upisano ih je ' + values.length + '.',
        };
      }
      error = checkCoordinate(values[i], i);
      if (error) {
        return {error: error};
      }
    }
    var notes = [];
    if (count === 0) {
      notes.push('Broj temena je 0: prikaz će biti prazan.');
    } else if (count < 3) {
      notes.push('Broj temena je ' + count + ': nema što triangulirati.');
    }
    if (values.length > needed) {
      notes.push('Program čita prvih ' + needed + ' vrijednosti; višak na kraju (' +
          (values.length - needed) + ') ne čita.');
    }
    var read = values.slice(0, needed);
    return {values: read, input: read.join('\n') + '\n', notes: notes};
  }

  // The polygon an address holds: the text after '#', URL-decoded. Text without
  // whitespace is numbers separated by commas; any other is read as typed. Returns null
  // for an address without one, else {text, commasSeparate} or {error}.
  function polygonFromAddress(hash) {
    var raw = hash.charAt(0) === '#' ? hash.slice(1) : hash;
    if (raw === '') {
      return null;
    }
    var text;
    try {
      text = decodeURIComponent(raw);
    } catch (e) {
      return {error: 'Adresa nije ispravno kodirana: iza znaka % moraju doci dvije heksadecimalne znamenke.'};
    }
    return {text: text, commasSeparate: !/[ \t\n\v\f\r]/.test(text)};
  }

  // The address that runs these values: numbers separated by commas.
  function addressFor(values) {
    return '#' + values.join(',');
  }

  // The text area's form of the values: the count, then one vertex a line.
  function layoutFor(values) {
    var lines = [values[0]];
    for (var i = 1; i < values.length; i += 2) {
      lines.push(values.slice(i, i + 2).join(' '));
    }
    return lines.join('\n');
  }

  return {
    checkPolygon: checkPolygon,
    polygonFromAddress: polygonFromAddress,
    addressFor: addressFor,
    layoutFor: layoutFor,
  };
})();

if (typeof module !== 'undefined') {
  module.exports = inputCheck;
}
