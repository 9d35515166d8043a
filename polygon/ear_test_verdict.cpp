/*
 * Classifies a candidate by the first test it fails; one that passes them all keeps the default
 * kind DIAGONAL and edge -1.
 */
#include "polygon/ear_test_verdict.h"

#include "polygon/ear_test.h"

DiagonalVerdict diagonalVerdict(int a, int b) {
  DiagonalVerdict verdict;
  if (!inCone(a, b)) {
    verdict.kind = VerdictKind::CONE_AT_A;
  } else if (!inCone(b, a)) {
    verdict.kind = VerdictKind::CONE_AT_B;
  } else {
    const int edge = firstBlockingEdge(a, b);
    if (edge >= 0) {
      verdict.kind = VerdictKind::CROSSING;
      verdict.edge = static_cast<std::int16_t>(edge);
    }
  }
  return verdict;
}
