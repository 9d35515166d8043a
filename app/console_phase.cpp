#include "app/console_phase.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "app/input_messages.h"
#include "polygon/ear_clipping.h"
#include "polygon/ordering.h"
#include "polygon/outline.h"
#include "polygon/vertex_table.h"
#include "scene/scene.h"
#include "scene/triangulation_record.h"

namespace {

// The input and what its reads have met. A failed read leaves its target as it was
// (the count 0, a coordinate 0); the program goes on with that, and the user is told on
// err. Nothing here consumes input that the reads themselves would not, but for the
// comma a read is stuck at, taken to see what follows it once no read comes again.
struct Input {
  std::FILE* in;
  std::FILE* err;
  // The last failed read stopped at the end of the input or at a character that no
  // number starts with: every later read would stop there too, for the same reason, so
  // none is made, and it was reported already.
  bool stuck = false;
  // The last value read stopped right before a comma: a decimal comma cut it short.
  bool cutAtComma = false;
};

// The character now at the front of the input, left there.
int peek(std::FILE* in) {
  const int c = std::getc(in);
  if (c != EOF) {
    std::ungetc(c, in);
  }
  return c;
}

// The character after the comma at the front of the input, taking the comma: only once
// the reads are stuck at it.
int afterComma(std::FILE* in) {
  std::getc(in);
  return peek(in);
}

// Whether the next "%f" read can get past this character: it skips white space, and a
// sign, a point, a digit or the first letter of inf or nan begins a number (or is
// taken with the failed attempt at one, so the read after it starts further on).
bool laterReadsMoveOn(int next) {
  if (next == EOF) {
    return false;
  }
  return std::isspace(next) || std::isdigit(next) ||
         (next != '\0' && std::strchr("+-.iInN", next) != nullptr);
}

// Takes a UTF-8 byte-order mark from the front of the input, if one is there: only once
// the reads are stuck at its first byte, so that no later read would see it.
bool takeByteOrderMark(std::FILE* in) {
  const unsigned char mark[] = {0xef, 0xbb, 0xbf};
  for (unsigned char byte : mark) {
    if (peek(in) != byte) {
      return false;
    }
    std::getc(in);
  }
  return true;
}

// The error of a failed read: errno when the input could not be read at all (a folder,
// say), 0 when it only ended or stopped at a character.
int readError(std::FILE* in, int result, int errnoAfter) {
  return result == EOF && std::ferror(in) ? errnoAfter : 0;
}

void readCount(Input& input) {
  int& count = vertexTable.vertexCount;
  // Read as %lld, which takes the same characters as %d: glibc's %d stores the low 32
  // bits of the long it reads (a long's end beyond its range), and so does the cast, so
  // the count is what %d would give; the wider value says what was typed.
  long long typed = 0;
  errno = 0;
  const int result = std::fscanf(input.in, "%lld", &typed);
  if (result != 1) {
    const int error = readError(input.in, result, errno);
    const int next = peek(input.in);
    // A failed count reads nothing more.
    const bool mark = next == 0xef && takeByteOrderMark(input.in);
    reportCountNotRead(input.err, {result, next, mark, error});
    return;
  }
  count = static_cast<int>(typed);
  if (errno == ERANGE || typed != count) {
    reportCountBeyondInt(input.err, typed, errno == ERANGE, count);
  }
  const int next = peek(input.in);
  input.cutAtComma = next == ',';
  if (next == '.') {
    reportCountCutAtPoint(input.err, count);
  }
  if (count > MAX_VERTICES) {
    reportCountAboveTable(input.err, count);
    count = MAX_VERTICES;
  } else if (count < 3) {
    reportCountBelowThree(input.err, count);
  }
}

void readCoordinate(Input& input, float& value, char axis, int vertex, bool last) {
  if (input.stuck) {
    return;  // it would fail where the last one did, and leave the value as it is
  }
  errno = 0;
  const int result = std::fscanf(input.in, "%f", &value);
  if (result == 1) {
    const bool overflowed = errno == ERANGE;
    input.cutAtComma = peek(input.in) == ',';
    if (!std::isfinite(value)) {
      reportCoordinateNotFinite(input.err, axis, vertex, value, overflowed);
    }
    if (last && input.cutAtComma) {
      reportLastCutAtComma(input.err, axis, vertex);  // no later read would tell
    }
    return;
  }
  const int error = readError(input.in, result, errno);
  const bool previousCut = input.cutAtComma;
  input.cutAtComma = false;
  const int next = peek(input.in);
  input.stuck = !laterReadsMoveOn(next);
  // A comma before a digit may as well have been meant to separate x from y (2,1).
  const bool beforeDigit = next == ',' && std::isdigit(afterComma(input.in));
  const bool mark = next == 0xef && takeByteOrderMark(input.in);
  reportCoordinateNotRead(input.err, axis, vertex, {result, next, mark, error}, previousCut,
                          beforeDigit, input.stuck, last);
}

void readPolygon(Input& input, std::FILE* out) {
  std::fprintf(out, "unesi broj temena: ");
  readCount(input);
  for (int k = 1; k <= vertexTable.vertexCount; ++k) {
    vertexTable.entries[k - 1].typed = k;
    Point& p = vertexTable.entries[k - 1].point;
    std::fprintf(out, "unesi x koordinatu %d. temena: ", k);
    readCoordinate(input, p.x, 'x', k, false);
    std::fprintf(out, "unesi y koordinatu %d. temena: ", k);
    readCoordinate(input, p.y, 'y', k, k == vertexTable.vertexCount);
  }
}

}  // namespace

void runConsolePhase(std::FILE* in, std::FILE* out, std::FILE* err) {
  // Room for the outline and every diagonal, so that the passes never allocate.
  scene.segments.reserve(2 * MAX_VERTICES);
  Input input{in, err};
  readPolygon(input, out);
  orderVertices();
  addOutline();
  const ClippingResult clipping = clipEars(out);
  if (clipping.noEar) {
    reportNoEar(err, clipping.earsCut);
  }
  std::fflush(out);
}

void resetPolygonState() {
  vertexTable = VertexTable{};
  scene.points.clear();
  scene.lines.clear();
  scene.segments.clear();
  scene.circles.clear();
  scene.minCorner = Scene{}.minCorner;
  scene.maxCorner = Scene{}.maxCorner;
  triangulationRecord = TriangulationRecord{};
  markRewritten(triangulationRecord);
}
