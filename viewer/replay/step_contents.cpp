/*
 * Turns a record and a step number into the points, lines, triangles and caption of one replay
 * step. replayStep clamps the number, fills an empty ReplayStep through one builder per kind of
 * step, and ends the caption with the step count. The pass and finished steps start from the
 * ordered table and apply the recorded passes in turn, because a pass's indices hold only for the
 * table as it stood when that pass began. The order in which the builders append matters: vertices
 * are later found by table index, and diagonals by their place after the outline.
 */
#include "viewer/replay/step_contents.h"

#include <algorithm>
#include <cmath>

#include "viewer/replay/pass_tables.h"
#include "viewer/text/coordinate_text.h"

namespace {

// "1 trokut", "2 trokuta", "21 trokut", "11 trokuta".
std::string counted(int n, const char* one, const char* many) {
  // The last two digits are tested as well, so 111 takes `many` as 11 does, while 101 and 121 take
  // `one`.
  const bool singular = n % 10 == 1 && n % 100 != 11;
  return std::to_string(n) + " " + (singular ? one : many);
}

// "1 teme ostalo je", "2 temena ostala su", "5 temena ostalo je", "22 temena ostala su".
std::string verticesLeft(int n) {
  const int last = n % 10, lastTwo = n % 100;
  if (last == 1 && lastTwo != 11) {
    return std::to_string(n) + " teme ostalo je";
  }
  // 2 to 4 as the last digit takes the plural verb except in 12 to 14: 102 is few, 112 is not.
  const bool few = last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14);
  return std::to_string(n) + (few ? " temena ostala su" : " temena ostalo je");
}

// Adds exactly one segment per vertex; finishedStep relies on that count to find where the
// diagonals begin.
void addOutline(const RecordTable& ordered, ReplayStep& step) {
  for (int i = 0; i < ordered.count; ++i) {
    step.segments.push_back(
        {ordered.entries[i].point, ordered.entries[ordered.next(i)].point, SegmentRole::OUTLINE});
  }
}

// The ears cut before pass `passes` (all of them for the record's pass count): their
// diagonals and their triangles in their tints; returns the table after them.
RecordTable addCutsBefore(const TriangulationRecord& record, int passes, ReplayStep& step) {
  RecordTable table = orderedTable(record);
  for (int k = 0; k < passes; ++k) {
    const PassRecord& pass = record.clipping.passes[k];
    if (cutsEar(pass, table)) {
      const Point before = table.entries[pass.before].point;
      const Point after = table.entries[pass.after].point;
      step.segments.push_back({before, after, SegmentRole::DIAGONAL});
      // The tint follows the pass's index, so an ear keeps its colour from the step after its cut
      // to the finished one.
      step.triangles.push_back({before, table.entries[pass.cut].point, after, earTint(k)});
    }
    // Applied only after the points are read: a cut moves the entries behind it one place forward,
    // so with entry 2 cut the old entry 3 would answer to index 2.
    applyPass(pass, table);
  }
  return table;
}

// The points of the ordered table that are no longer in `table`, marked as removed.
void addRemoved(const RecordTable& ordered, const RecordTable& table, ReplayStep& step) {
  // One walk is enough, as cuts close gaps without reordering and the ordered ids left in `table`
  // still ascend. With ids 0, 1, 3, 4 left of five, i = 2 meets id 3 and is marked removed, then i
  // = 3 matches that same entry.
  int kept = 0;
  for (int i = 0; i < ordered.count; ++i) {
    if (kept < table.count && table.entries[kept].ordered == i) {
      ++kept;
    } else {
      step.vertices.push_back({ordered.entries[i].point, "", VertexMark::REMOVED});
    }
  }
}

void typedPointsStep(const TriangulationRecord& record, ReplayStep& step) {
  const int n = orderedCount(record.ordering);
  for (int k = 1; k <= n; ++k) {
    // Typed numbers count from 1 and carry a full stop, which tells them from the table indices
    // from 0 that later steps write.
    step.vertices.push_back(
        {typedPoint(record.ordering, k), std::to_string(k) + ".", VertexMark::PLAIN});
  }
  step.caption.push_back(n == 0 ? "upisane tocke: nijedna"
                                : "upisane tocke: " + std::to_string(n) +
                                      ", numerirane redom kojim su upisane");
  step.caption.push_back("obrisa jos nema: sljedeci korak poreda tocke oko pivota");
}

void orderingStep(const TriangulationRecord& record, ReplayStep& step) {
  const RecordTable table = orderedTable(record);
  for (int i = 0; i < table.count; ++i) {
    step.vertices.push_back({table.entries[i].point, std::to_string(i),
                             i == 0 ? VertexMark::PIVOT : VertexMark::PLAIN});
    if (i > 0) {
      step.rays.emplace_back(table.entries[0].point, table.entries[i].point);
    }
  }
  // Leaves before entries[0] is read as the pivot.
  if (table.count == 0) {
    step.caption.push_back("poredak: nema tocaka");
    return;
  }
  const Point pivot = table.entries[0].point;
  bool nan = false, onePlace = true;
  for (int i = 0; i < table.count; ++i) {
    const Point p = table.entries[i].point;
    nan = nan || std::isnan(p.x) || std::isnan(p.y);
    // A nan is unequal even to itself, so any nan coordinate makes onePlace false, and the caption
    // can't say both that a nan is present and that all points lie in the pivot.
    onePlace = onePlace && p.x == pivot.x && p.y == pivot.y;
  }
  // A nan compares with nothing, so no vertex is the leftmost for certain.
  step.caption.push_back("poredak: pivot je " + std::to_string(table.entries[0].typed) +
                         ". tocka (" + coordinateText(pivot.x) + ", " + coordinateText(pivot.y) +
                         ")" +
                         (nan ? "; zbog vrijednosti nan mjesto pivota nije odredeno"
                              : ", krajnja lijeva (od takvih najniza)"));
  if (table.count == 1 || onePlace) {
    // No other vertex to see in a direction: neither the order by directions nor the
    // star shape says anything.
    step.caption.push_back(table.count == 1 ? "nema drugih tocaka; broj je mjesto u tablici"
                                            : "sve tocke leze u pivotu: nijedna nema smjer iz "
                                              "njega; broj je mjesto u tablici");
    return;
  }
  switch (record.ordering.lastRay) {
    case LastRay::FARTHEST_FIRST:
      step.caption.push_back(
          "ostale po smjeru iz pivota, suprotno od smjera kazaljke na satu; na istoj zraci "
          "prvo bliza, na zadnjoj prvo dalja");
      break;
    case LastRay::SINGLE:
      step.caption.push_back(
          "ostale po smjeru iz pivota, suprotno od smjera kazaljke na satu; na istoj zraci "
          "prvo bliza");
      break;
    case LastRay::ONLY_RAY:
      step.caption.push_back(
          "sve ostale leze na istoj zraci iz pivota: poredane su od blize prema daljoj");
      step.caption.push_back(
          "obris ide do najdalje i istom crtom natrag: mnogokut nema povrsine; broj je mjesto "
          "u tablici");
      // Returns instead of breaking: the star-shape line below would not suit a polygon without
      // area.
      return;
  }
  step.caption.push_back(
      "mnogokut je zvjezdast oko pivota: iz pivota se vidi svako teme; broj je mjesto u "
      "tablici");
}

void outlineStep(const TriangulationRecord& record, ReplayStep& step) {
  const RecordTable table = orderedTable(record);
  addOutline(table, step);
  std::vector<int> ears;
  for (int i = 0; i < table.count; ++i) {
    // The flag comes with the table from the record; no ear test runs here.
    const bool ear = table.entries[i].ear;
    step.vertices.push_back(
        {table.entries[i].point, std::to_string(i), ear ? VertexMark::EAR : VertexMark::NOT_EAR});
    if (ear) {
      ears.push_back(i);
    }
  }
  step.caption.push_back("obris i prvi test uha: zeleno teme je uho, crveno nije");
  step.caption.push_back("teme je uho ako je spojnica njegovih susjeda dijagonala mnogokuta");
  step.caption.push_back(ears.empty() ? "nijedno teme nije uho" : "usi: " + entryList(ears));
}

// Draws the table as pass k found it, with the ear still in place, then lays the cut over it. k
// counts from 0 and must be below the pass count; the number shown is k + 1.
void passStep(const TriangulationRecord& record, int k, ReplayStep& step) {
  const PassRecord& pass = record.clipping.passes[k];
  step.pass = k + 1;
  step.passedOver = passedOver(record.clipping, pass);

  const RecordTable ordered = orderedTable(record);
  addOutline(ordered, step);
  const RecordTable table = addCutsBefore(record, k, step);
  // These are the first vertices pushed, so step.vertices[i] is table entry i, which the marks set
  // below depend on.
  for (int i = 0; i < table.count; ++i) {
    step.vertices.push_back({table.entries[i].point, std::to_string(i),
                             table.entries[i].ear ? VertexMark::EAR : VertexMark::NOT_EAR});
  }
  for (int i : step.passedOver) {
    if (table.holds(i)) {
      step.vertices[i].mark = VertexMark::PASSED_OVER;
    }
  }
  // Cut vertices go behind the table's own, leaving the indices of those unchanged.
  addRemoved(ordered, table, step);

  std::string head = "prolaz " + std::to_string(step.pass) + ":";
  if (!step.passedOver.empty()) {
    head += " preskocena temena " + entryList(step.passedOver) + ",";
  }
  const bool cut = cutsEar(pass, table);
  // The pass's before, cut and after are used as indices only beyond this point, once cutsEar has
  // accepted the pass for this table.
  if (!cut) {
    step.caption.push_back(head + " nema uha");
    step.caption.push_back(
        "nijedno teme nije uho: triangulacija ovdje zavrsava; preostalih temena: " +
        std::to_string(table.count));
    return;
  }
  step.caption.push_back(head + " uho " + std::to_string(pass.cut));

  const Point before = table.entries[pass.before].point;
  const Point after = table.entries[pass.after].point;
  step.triangles.push_back({before, table.entries[pass.cut].point, after, earFill()});
  step.segments.push_back({before, after, SegmentRole::NEW_DIAGONAL});
  step.vertices[pass.cut].mark = VertexMark::CUT;
  // Set after the passed-over marks, so a neighbour that was also passed over shows its new flag;
  // step.passedOver still lists it. The flags come from the pass, as the table still holds the old
  // ones.
  step.vertices[pass.before].mark = pass.beforeEar ? VertexMark::NEW_EAR : VertexMark::NEW_NOT_EAR;
  step.vertices[pass.after].mark = pass.afterEar ? VertexMark::NEW_EAR : VertexMark::NEW_NOT_EAR;

  const auto flag = [](int entry, bool ear) {
    return std::to_string(entry) + (ear ? " uho" : " nije uho");
  };
  // The diagonal's ends also as typed, which differ from pass to pass where the
  // renumbered indices may read the same.
  const auto typed = [&](int entry) {
    const Point p = table.entries[entry].point;
    return std::to_string(table.entries[entry].typed) + ". tocke (" + coordinateText(p.x) + ", " +
           coordinateText(p.y) + ")";
  };
  step.caption.push_back("trazenje od " + std::to_string(pass.start) + ": uho " +
                         std::to_string(pass.cut) + " se odreze, nova dijagonala " +
                         std::to_string(pass.before) + "-" + std::to_string(pass.after) + ", od " +
                         typed(pass.before) + " do " + typed(pass.after));
  // The indices here are those before the shift: with ear 2 cut and neighbour 3 behind it, this
  // line says 3, and the next step labels the same vertex 2.
  step.caption.push_back("nove oznake susjeda: " + flag(pass.before, pass.beforeEar) + ", " +
                         flag(pass.after, pass.afterEar) + "; zatim se temena iza " +
                         std::to_string(pass.cut) + " pomaknu jedno mjesto naprijed");
  step.caption.push_back(
      "plavi okvir: preskoceno; narancasto: uho i njegov trokut; crni okvir: nova oznaka");
}

void finishedStep(const TriangulationRecord& record, ReplayStep& step) {
  const RecordTable ordered = orderedTable(record);
  addOutline(ordered, step);
  const int passes = passCount(record);
  // Applies every pass; one that found no ear adds no diagonal.
  const RecordTable table = addCutsBefore(record, passes, step);
  int cutCount = 0;
  // The outline took the first ordered.count segments, so with six vertices 0 to 5 are edges and
  // the diagonals start at 6, in the order they were cut.
  for (std::size_t s = static_cast<std::size_t>(ordered.count); s < step.segments.size(); ++s) {
    const StepSegment& d = step.segments[s];
    step.numbers.push_back(
        {Point((d.a.x + d.b.x) * 0.5f, (d.a.y + d.b.y) * 0.5f), std::to_string(++cutCount)});
  }
  // The last three vertices form a triangle that no pass cut. From six vertices three cuts use
  // tints 0 to 2, this one takes tint 3, and the total is 3 + 1 = 4.
  if (table.count == 3) {
    const TableEntry* e = table.entries;
    step.triangles.push_back({e[0].point, e[1].point, e[2].point, earTint(cutCount)});
  }
  const int triangles = cutCount + (table.count == 3 ? 1 : 0);
  // Every vertex on one ray: the ordering said the polygon has no area, nor have its
  // triangles.
  const bool flat = record.ordering.lastRay == LastRay::ONLY_RAY;
  // Zero is tested first, so points on one ray that gave no triangle are not reported as triangles
  // without area.
  step.caption.push_back(triangles == 0 ? "gotovo: nema trokuta"
                         : flat         ? "gotovo: " + counted(triangles, "trokut", "trokuta") +
                                      " bez povrsine: sva temena leze na jednom pravcu"
                                : "gotovo: " + counted(triangles, "trokut", "trokuta"));
  if (cutCount > 0) {
    step.caption.push_back(
        "dijagonale numerirane redom kojim su nastale; svaki trokut ima svoju boju");
  }
  if (table.count == 3) {
    step.caption.push_back("ostala su tri temena: triangulacija je gotova");
  }
  // More than three vertices left means the passes ended without an ear; with fewer than three
  // neither closing line appears.
  if (table.count > 3) {
    step.caption.push_back("nakon prolaza bez uha " + verticesLeft(table.count) +
                           " bez triangulacije");
  }
}

}  // namespace

// Joins the indices with single spaces. An empty list gives an empty text, so the callers here
// test for that first and word it differently.
std::string entryList(const std::vector<int>& entries) {
  std::string text;
  for (int entry : entries) {
    text += (text.empty() ? "" : " ") + std::to_string(entry);
  }
  return text;
}

std::vector<std::string> shownCaption(const ReplayStep& step, bool labelsOn) {
  std::vector<std::string> lines = step.caption;
  // Goes before the last line, which replayStep makes the step count; an empty caption has no such
  // place and stays empty.
  if (!step.labelsByDefault && !labelsOn && !lines.empty()) {
    lines.insert(lines.end() - 1, LABELS_OFF_LINE);
  }
  return lines;
}

int stepCount(const TriangulationRecord& record) {
  // FIRST_PASS_STEP also counts the steps before the passes, and the 1 is the finished step: four
  // passes give 3 + 4 + 1 = 8 steps, numbered 0 to 7.
  return FIRST_PASS_STEP + passCount(record) + 1;
}

int stepForward(int step, int count) {
  // Stays on the last step once there; the outer max gives 0 even for a count of 0.
  return std::max(std::min(step + 1, count - 1), 0);
}

int stepBack(int step) {
  return std::max(step - 1, 0);
}

ReplayStep replayStep(const TriangulationRecord& record, int step) {
  const int count = stepCount(record);
  // A step number kept from a record with more passes falls back to the finished step: 20 of 8
  // becomes 7.
  step = std::max(std::min(step, count - 1), 0);
  ReplayStep shown;
  shown.labelsByDefault = orderedCount(record.ordering) <= CROWDED_VERTICES;
  if (step == 0) {
    shown.kind = StepKind::TYPED_POINTS;
    typedPointsStep(record, shown);
  } else if (step == 1) {
    shown.kind = StepKind::ORDERING;
    orderingStep(record, shown);
  } else if (step == 2) {
    shown.kind = StepKind::OUTLINE;
    outlineStep(record, shown);
  } else if (step < count - 1) {
    shown.kind = StepKind::PASS;
    // With 8 steps this branch takes 3 to 6, which gives pass indices 0 to 3, all within the
    // record.
    passStep(record, step - FIRST_PASS_STEP, shown);
  } else {
    shown.kind = StepKind::FINISHED;
    finishedStep(record, shown);
  }
  // Pushed last for every kind of step, so the caption is never empty and the lines inserted later
  // can go just before this one.
  shown.caption.push_back("korak " + std::to_string(step + 1) + " od " + std::to_string(count));
  return shown;
}
