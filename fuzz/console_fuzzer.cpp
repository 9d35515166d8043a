// Feeds arbitrary bytes to the console phase as standard input and checks what must
// hold for any input: the table's bounds, the number of diagonals, that every drawn
// end is an entered point, the scene corners, the shape of the console text, and that
// the triangulation record agrees with the trace and the scene, and that each verdict
// it keeps is isDiagonal's on the table of its moment. For points in general
// position (tests/support/checks/triangulation_check.h), what is drawn must be a triangulation,
// judged exactly.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "polygon/vertex_table.h"
#include "scene/scene.h"
#include "scene/triangulation_record.h"
#include "tests/support/checks/triangulation_check.h"
#include "tests/support/checks/verdict_check.h"
#include "tests/support/console_run.h"
#include "viewer/replay/step_contents.h"

namespace {

void require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

// The points as the dialogue reads them, read again here on their own.
std::vector<Point> enteredPoints(std::string bytes) {
  std::FILE* in = openInput(bytes);
  int count = 0;
  std::fscanf(in, "%d", &count);
  std::vector<Point> points(count < 0 ? 0 : count > MAX_VERTICES ? MAX_VERTICES : count);
  for (Point& p : points) {
    std::fscanf(in, "%f", &p.x);
    std::fscanf(in, "%f", &p.y);
  }
  std::fclose(in);
  return points;
}

bool samePosition(Point p, Point q) {
  const auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  return same(p.x, q.x) && same(p.y, q.y) && p.z == 0 && p.colour == BLACK;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<Point> entered = enteredPoints(bytes);
  const std::size_t n = entered.size();
  const std::string console = runOn(bytes);

  require(vertexTable.vertexCount <= MAX_VERTICES, "vertexCount within the table");
  require(vertexTable.vertexCount <= 0 || static_cast<std::size_t>(vertexTable.vertexCount) <= n,
          "no more vertices left than were read");
  const std::size_t diagonals = scene.segments.size() - n;
  require(scene.segments.size() >= n, "one outline segment per vertex");
  require(diagonals <= (n > 3 ? n - 3 : 0), "at most n - 3 diagonals");
  for (std::size_t i = 0; i < scene.segments.size(); ++i) {
    const Segment& s = scene.segments[i];
    require(s.colour == (i < n ? BLACK : YELLOW), "outline black, then diagonals yellow");
    for (const Point& end : {s.a, s.b}) {
      bool found = false;
      for (const Point& p : entered) {
        found = found || samePosition(end, p);
      }
      require(found, "every segment end is an entered point");
      require(!(end.x < scene.minCorner.x) && !(end.x > scene.maxCorner.x) &&
                  !(end.y < scene.minCorner.y) && !(end.y > scene.maxCorner.y),
              "corners enclose every end");
    }
  }
  require(scene.minCorner.x <= 1024 && scene.minCorner.y <= 700 && scene.maxCorner.x >= 0 &&
              scene.maxCorner.y >= 0 && scene.minCorner.z == 0 && scene.maxCorner.z == 0,
          "corners grow only outwards from their seeds");
  require(scene.points.empty() && scene.lines.empty() && scene.circles.empty(),
          "only segments are drawn");

  const std::string head = prompts(static_cast<int>(n));
  require(console.compare(0, head.size(), head) == 0, "the prompts come first, complete");
  std::size_t lines = 0;
  for (std::size_t at = head.size(); at < console.size(); ++lines) {
    const std::size_t end = console.find('\n', at);
    require(end != std::string::npos, "the trace is whole lines");
    const std::string line = console.substr(at, end - at);
    require(!line.empty() && line.size() <= 2 &&
                line.find_first_not_of("0123456789") == std::string::npos && std::stoul(line) < n,
            "each trace line is an index of the polygon");
    at = end + 1;
  }
  require(lines <= n * n, "the ear search ends");

  // The record of the run: its entries passed over are the trace, and the replay's last
  // step draws the scene.
  const ClippingRecord& clipping = triangulationRecord.clipping;
  require(indexLines(clipping.passedOver, clipping.passedCount) == console.substr(head.size()),
          "the record's entries are the trace");
  const ReplayStep last = replayStep(triangulationRecord, stepCount(triangulationRecord) - 1);
  require(last.segments.size() == scene.segments.size(), "the last step has the scene's segments");
  for (std::size_t i = 0; i < last.segments.size(); ++i) {
    const StepSegment& a = last.segments[i];
    const Segment& b = scene.segments[i];
    // The outline is drawn in black, the diagonals in yellow.
    const ColourCode colour = a.role == SegmentRole::OUTLINE ? BLACK : YELLOW;
    require(colour == b.colour && std::memcmp(&a.a, &b.a, sizeof a.a) == 0 &&
                std::memcmp(&a.b, &b.b, sizeof a.b) == 0,
            "the last step draws the scene");
  }

  const std::string verdicts = check::recordVerdictsFault(triangulationRecord);
  require(verdicts.empty(), verdicts.c_str());

  if (n >= 3 && check::generalPosition(entered)) {
    // A pass may find no ear among stale flags (see the checker); whatever was cut
    // must still be right.
    const std::string fault = check::triangulationFault(entered, scene.segments, true);
    require(fault.empty(), fault.c_str());
  }
  return 0;
}
