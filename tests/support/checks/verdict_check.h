#pragma once

// Whether the ear test's verdicts agree with isDiagonal: on the vertex table as it is,
// and for every flag the triangulation record keeps, on the table of its moment,
// rebuilt from the record's ordering and cuts. Plain functions that name the first
// disagreement, so that the fuzzer can use them as well as the tests.

#include <string>

#include "polygon/ear_test.h"
#include "polygon/ear_test_verdict.h"
#include "polygon/vertex_table.h"
#include "scene/triangulation_record.h"

namespace check {

inline const char* kindName(VerdictKind kind) {
  switch (kind) {
    case VerdictKind::DIAGONAL:
      return "diagonal";
    case VerdictKind::CONE_AT_A:
      return "cone at a";
    case VerdictKind::CONE_AT_B:
      return "cone at b";
    case VerdictKind::CROSSING:
      return "crossing";
  }
  return "?";
}

// Whether the verdict of a-b on the current table is isDiagonal's answer, and a
// crossing names an edge that has neither a nor b as an end; "" or what differs.
inline std::string verdictFault(int a, int b) {
  const DiagonalVerdict v = diagonalVerdict(a, b);
  const std::string what = std::to_string(a) + "-" + std::to_string(b) + ": ";
  if (v.diagonal() != isDiagonal(a, b)) {
    return what + kindName(v.kind) + " against isDiagonal " + (isDiagonal(a, b) ? "true" : "false");
  }
  if (v.kind == VerdictKind::CROSSING) {
    const int j = v.edge, k = j >= 0 ? next(j) : -1;
    if (j < 0 || j >= vertexTable.vertexCount || j == a || j == b || k == a || k == b) {
      return what + "crossing names edge " + std::to_string(j);
    }
  }
  return v.kind == VerdictKind::CROSSING || v.edge == -1 ? "" : what + "an edge without crossing";
}

// Every candidate of the current table that the clipping could ask about, and more:
// each vertex's neighbours, the pivot to every vertex, and each vertex to the one
// half way round.
inline std::string tableVerdictsFault() {
  const int n = vertexTable.vertexCount;
  for (int i = 0; i < n; ++i) {
    for (const auto& [a, b] :
         {std::pair{prev(i), next(i)}, std::pair{0, i}, std::pair{i, (i + n / 2) % n}}) {
      const std::string fault = verdictFault(a, b);
      if (!fault.empty()) {
        return fault;
      }
    }
  }
  return "";
}

inline bool sameVerdict(const DiagonalVerdict& x, const DiagonalVerdict& y) {
  return x.kind == y.kind && x.edge == y.edge;
}

// The record's verdicts against diagonalVerdict and isDiagonal on the table of their
// moment: the ordered table for the first ear test, and each pass's table with its ear
// still in it for the neighbours' flags. The vertex table is left as it was.
inline std::string recordVerdictsFault(const TriangulationRecord& record) {
  const VertexTable kept = vertexTable;
  std::string fault;
  const auto note = [&fault](const std::string& where, const std::string& what) {
    if (fault.empty() && !what.empty()) {
      fault = where + ": " + what;
    }
  };
  const ClippingRecord& clipping = record.clipping;
  vertexTable = VertexTable{};
  vertexTable.vertexCount = clipping.count;
  for (int i = 0; i < clipping.count; ++i) {
    vertexTable.entries[i].point = orderedPoint(record.ordering, i);
  }
  note("ordered table", tableVerdictsFault());
  for (int i = 0; i < clipping.count; ++i) {
    const DiagonalVerdict v = diagonalVerdict(prev(i), next(i));
    const std::string where = "first ear test, entry " + std::to_string(i);
    note(where, sameVerdict(v, clipping.firstVerdicts[i]) ? "" : "recorded verdict differs");
    note(where, clipping.firstEars[i] == isDiagonal(prev(i), next(i)) ? "" : "flag differs");
  }
  for (int k = 0; k < clipping.passCount && fault.empty(); ++k) {
    const PassRecord& pass = clipping.passes[k];
    if (pass.cut < 0 || pass.cut >= vertexTable.vertexCount) {
      break;
    }
    const std::string where = "pass " + std::to_string(k + 1);
    const int before = pass.before, after = pass.after;
    note(where, sameVerdict(diagonalVerdict(prev(before), after), pass.beforeVerdict) &&
                        sameVerdict(diagonalVerdict(before, next(after)), pass.afterVerdict)
                    ? ""
                    : "a neighbour's recorded verdict differs");
    note(where, pass.beforeEar == isDiagonal(prev(before), after) &&
                        pass.afterEar == isDiagonal(before, next(after))
                    ? ""
                    : "a neighbour's flag differs from isDiagonal");
    Vertex* e = vertexTable.entries;
    for (int i = pass.cut; i + 1 < vertexTable.vertexCount; ++i) {
      e[i] = e[i + 1];
    }
    --vertexTable.vertexCount;
    note(where + ", after the cut", tableVerdictsFault());
  }
  vertexTable = kept;
  return fault;
}

}  // namespace check
