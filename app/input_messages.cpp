/*
 * Turns what the caller's reads met into finished lines of Croatian text on the stream passed in.
 * The report functions take plain facts (a character, a value, a few flags) and pick the wording
 * from them; they consume no input and change no value, so the caller may report before or after
 * it adjusts the count. Longer lines are put together from several writes: what failed, where the
 * read stopped, then what the program goes on with. The newline comes with the last piece.
 */
#include "app/input_messages.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>

#include "polygon/vertex_table.h"

namespace {

const char* const PREFIX = "triangulate: ";

// A character as the message shows it: in quotes, with C escapes for the invisible ones.
struct Shown {
  // The longest form is six characters, as in '\xef', plus the terminating zero.
  char text[8];
};

// Returned by value, so the text lives until the end of the full expression that prints it.
Shown shown(int c) {
  Shown s;
  const char* escape = c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\t' ? "\\t" : nullptr;
  if (escape != nullptr) {
    std::snprintf(s.text, sizeof s.text, "'%s'", escape);
  } else if (c >= ' ' && c <= '~') {
    std::snprintf(s.text, sizeof s.text, "'%c'", c);
  } else {
    // The mask keeps the number at two hex digits, which the buffer's size relies on.
    std::snprintf(s.text, sizeof s.text, "'\\x%02x'", static_cast<unsigned>(c) & 0xffu);
  }
  return s;
}

// What stopped a read whose next character is known: the character, and for a comma the
// reason a Croatian writer meets most often, what it did to the value before it, and,
// before a digit, the other reason (2,1 for the point (2, 1)).
void writeStop(std::FILE* err, ReadStop stop, bool previousCut, bool commaBeforeDigit) {
  const int next = stop.next;
  // stop.next still holds 0xef here although the caller has already taken the mark, so this test
  // must come before the general one.
  if (stop.byteOrderMark) {
    std::fprintf(err,
                 ": citanje je stalo ispred oznake redoslijeda bajtova (BOM, '\\xef\\xbb\\xbf'); "
                 "spremi ulaz kao UTF-8 bez nje");
    return;
  }
  std::fprintf(err, ": citanje je stalo ispred znaka %s", shown(next).text);
  if (next == ',') {
    std::fprintf(err, "; decimalni separator je tocka (2.5)");
    // For "2,5" typed as x, the x read gives 2 and the y read fails at the comma. Both flags are
    // then set and both hints follow. With "2, 5" a space follows the comma, so the hint about
    // separating x and y is left out.
    if (previousCut) {
      std::fprintf(err, ", a prethodna vrijednost procitana je samo do zareza");
    }
    if (commaBeforeDigit) {
      std::fprintf(err, "; x i y odvoji razmakom");
    }
  }
}

// Why the input could not be read, in the words of the common case.
const char* readErrorText(int error) {
  return error == EISDIR ? "ulaz je mapa, a ne datoteka" : std::strerror(error);
}

}  // namespace

// The order of the tests matters: a read error also returns EOF, so it must be told apart before
// the plain end of input. The third case is a failed match that used up the input, such as a lone
// minus sign.
void reportCountNotRead(std::FILE* err, ReadStop stop) {
  std::fputs(PREFIX, err);
  if (stop.error != 0) {
    std::fprintf(err, "ulaz se ne moze citati prije broja temena (%s)", readErrorText(stop.error));
  } else if (stop.result == EOF) {
    std::fprintf(err, "ulaz je zavrsio prije broja temena");
  } else if (stop.next == EOF) {
    std::fprintf(err, "broj temena nije cijeli broj i ulaz je tu zavrsio");
  } else {
    std::fprintf(err, "broj temena nije cijeli broj");
    // The count is the first value read, so no earlier value can have been cut short.
    writeStop(err, stop, false, false);
  }
  std::fprintf(err, "; broj temena je 0 i prozor ce biti prazan\n");
}

// For "4.5" the count is 4 and the first x reads ".5", giving 0.5.
void reportCountCutAtPoint(std::FILE* err, int count) {
  std::fprintf(err,
               "%sbroj temena je cijeli broj: procitan je samo do tocke, kao %d, a ostatak se "
               "cita kao x koordinata 1. temena\n",
               PREFIX, count);
}

// Needed for the final value alone: after an earlier one, the next read fails at the comma and its
// message tells of the cut.
void reportLastCutAtComma(std::FILE* err, char axis, int vertex) {
  std::fprintf(err,
               "%s%c koordinata %d. temena procitana je samo do zareza; decimalni separator je "
               "tocka (2.5)\n",
               PREFIX, axis, vertex);
}

// When saturated, typed is just the limit of long long, so the line says greater or less than it.
// Otherwise the number is exact: 4294967301 is 2^32 + 5 and goes on as 5.
void reportCountBeyondInt(std::FILE* err, long long typed, bool saturated, int count) {
  std::fputs(PREFIX, err);
  if (saturated) {
    std::fprintf(err, "broj temena %s je od %lld", typed > 0 ? "veci" : "manji", typed);
  } else {
    std::fprintf(err, "broj temena %lld", typed);
  }
  std::fprintf(err,
               " izlazi iz raspona broja temena (od %d do %d): cita se kao %d i s tim se "
               "nastavlja\n",
               INT_MIN, INT_MAX, count);
}

// Expects the count as read, before the caller lowers it to MAX_VERTICES.
void reportCountAboveTable(std::FILE* err, int count) {
  std::fprintf(err, "%sbroj temena %d veci je od %d: citaju se samo prvih %d temena\n", PREFIX,
               count, MAX_VERTICES, MAX_VERTICES);
}

void reportCountBelowThree(std::FILE* err, int count) {
  // With 1 or 2 the vertices are still read, so the empty window is announced just for 0 and
  // below.
  std::fprintf(err, "%sbroj temena je %d, manji od 3: nema se sto triangulirati%s\n", PREFIX, count,
               count <= 0 ? " i prozor ce biti prazan" : "");
}

void reportCoordinateNotRead(std::FILE* err, char axis, int vertex, ReadStop stop, bool previousCut,
                             bool commaBeforeDigit, bool stuck, bool last) {
  std::fputs(PREFIX, err);
  if (stop.error != 0) {
    std::fprintf(err, "ulaz se ne moze citati prije %c koordinate %d. temena (%s)", axis, vertex,
                 readErrorText(stop.error));
  } else if (stop.result == EOF) {
    std::fprintf(err, "ulaz je zavrsio prije %c koordinate %d. temena", axis, vertex);
  } else if (stop.next == EOF) {
    std::fprintf(err, "%c koordinata %d. temena nije broj i ulaz je tu zavrsio", axis, vertex);
  } else {
    std::fprintf(err, "%c koordinata %d. temena nije broj", axis, vertex);
    writeStop(err, stop, previousCut, commaBeforeDigit);
  }
  // Tested before stuck, because after the last value there are no later coordinates to speak of.
  if (last) {
    std::fprintf(err, "; ona ostaje 0\n");
  } else if (stuck) {
    std::fprintf(err, "; ona i sve kasnije koordinate ostaju 0\n");
  } else {
    std::fprintf(err, "; ona ostaje 0, a citanje se nastavlja od toga znaka\n");
  }
}

void reportCoordinateNotFinite(std::FILE* err, char axis, int vertex, float value,
                               bool overflowed) {
  // signbit also works for a nan, where a comparison with 0 would be false whatever the sign.
  const char* sign = std::signbit(value) ? "-" : "";
  std::fprintf(err, "%s%c koordinata %d. temena ", PREFIX, axis, vertex);
  if (std::isnan(value)) {
    std::fprintf(err, "procitana je kao %snan i takva ostaje", sign);
  } else if (overflowed) {
    // 1e39 ends up here, while a typed "inf" sets no range error and takes the branch below.
    std::fprintf(err, "izvan je raspona tipa float i postaje %sinf", sign);
  } else {
    std::fprintf(err, "procitana je kao %sinf i takva ostaje", sign);
  }
  // A nan falls out of every comparison, so the first view is placed on the other
  // vertices; an inf is one of the view's corners, and no camera shows those.
  std::fprintf(err, ": teme nema mjesta u ravnini i slika ce ga izostaviti%s\n",
               std::isnan(value) ? ""
                                 : "; kamera se ne moze postaviti, pa ce prozor biti prazan "
                                   "(tipka f prikazuje ostala temena)");
}

void reportNoEar(std::FILE* err, int earsCut) {
  std::fprintf(err,
               "%snijedno od preostalih temena nije uho: triangulacija staje nakon %d trokuta "
               "(obicno zbog ponovljenih tocaka ili tocaka na jednom pravcu)\n",
               PREFIX, earsCut);
}
