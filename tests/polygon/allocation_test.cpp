// The ordering and the ear search allocate nothing while they run and record: every
// operator new in this program is counted.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "scene/triangulation_record.h"
#include "tests/support/fixtures.h"

namespace {
long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) {
    return p;
  }
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

TEST(Allocation, NoneWhileOrderingAndClipping) {
  // A parabola typed back to front: every vertex moves, and 97 ears are cut.
  std::vector<Point> points;
  for (int k = MAX_VERTICES - 1; k >= 0; --k) {
    points.emplace_back(static_cast<float>(k), static_cast<float>(k * k));
  }
  loadTable(points);
  scene.segments.reserve(2 * MAX_VERTICES);  // as the console phase does first
  std::FILE* trace = std::fopen("/dev/null", "w");
  ASSERT_NE(trace, nullptr);

  const long before = allocations;
  orderAndClip(trace);
  EXPECT_EQ(allocations, before);
  std::fclose(trace);

  EXPECT_EQ(triangulationRecord.clipping.passCount, 97) << "the passes really ran";
  EXPECT_EQ(scene.segments.size(), 197u);
}

}  // namespace
