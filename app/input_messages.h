#pragma once

#include <cstdio>

// The lines the console phase writes to standard error when the input is not what the
// dialogue asks for: one line each, "triangulate: ...", in Croatian written without
// diacritics like the prompts, numbering the vertices from 1 as the prompts do. They only
// say what happened: what was read stays as it is.

// Where a failed read stopped: result is what fscanf returned, next the character now
// at the front of the input (EOF at its end), byteOrderMark when that began a UTF-8
// byte-order mark, error errno when the input could not be read at all (0 otherwise).
struct ReadStop {
  int result;
  int next;
  bool byteOrderMark;
  int error;
};

// The count could not be read. The count stays 0.
void reportCountNotRead(std::FILE* err, ReadStop stop);

// A count beyond int's range: typed is what was read (the end of long long's range when
// saturated), count what %d makes of it, the value the program goes on with.
void reportCountBeyondInt(std::FILE* err, long long typed, bool saturated, int count);

// A count above the table's size: only the first MAX_VERTICES vertices are read.
void reportCountAboveTable(std::FILE* err, int count);

// The count was followed by a point: it is read as the whole number before it, and
// the rest goes to the first coordinate.
void reportCountCutAtPoint(std::FILE* err, int count);

// A count below 3: nothing to triangulate; at 0 or below the window stays empty.
void reportCountBelowThree(std::FILE* err, int count);

// A coordinate could not be read and stays 0. previousCut when the value read before it
// ended right at the comma that stopped this one; commaBeforeDigit when that comma is
// followed by a digit; stuck when every later read stops at the same place (the end of
// the input, or a character no number starts with); last when it was the last value the
// dialogue asks for.
void reportCoordinateNotRead(std::FILE* err, char axis, int vertex, ReadStop stop, bool previousCut,
                             bool commaBeforeDigit, bool stuck, bool last);

// The last coordinate ended at a comma: a decimal comma cut it short.
void reportLastCutAtComma(std::FILE* err, char axis, int vertex);

// A coordinate read as nan or inf, or rounded to inf (overflowed) because it is
// beyond the float range, and what that does to the picture.
void reportCoordinateNotFinite(std::FILE* err, char axis, int vertex, float value, bool overflowed);

// A pass of the ear search found no ear: the triangulation stopped after earsCut
// triangles.
void reportNoEar(std::FILE* err, int earsCut);
