/*
 * Keeps the revision counter outside the record, so resetting a record cannot repeat a number.
 */
#include "scene/triangulation_record.h"

TriangulationRecord triangulationRecord;

void markRewritten(TriangulationRecord& record) {
  static std::uint64_t lastRevision = 0;
  record.revision = ++lastRevision;
}
