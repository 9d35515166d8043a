// Time of the console phase and of its two quadratic passes, on seeded point sets of
// 10 to 100 vertices, beside a plain allocation-free implementation of the same
// algorithm as the floor.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/console_phase.h"
#include "floor_console.h"
#include "polygon/ear_test.h"
#include "polygon/ordering.h"
#include "polygon/vertex_table.h"
#include "scene/scene.h"
#include "shapes.h"
#include "tests/support/console_run.h"

namespace {

// The table is reloaded before each pass because ordering works on it in place; without that,
// later passes would time points already in order. The reload is kept off the clock.
void orderVerticesBench(benchmark::State& state, Shape shape) {
  const std::vector<Point> points = makeShape(shape, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    loadTable(points);
    state.ResumeTiming();
    orderVertices();
    benchmark::DoNotOptimize(vertexTable);
  }
}

// Loading and ordering happen once, before the timed loop, and every pass then computes the flags
// over the same ordered table.
void computeEarFlagsBench(benchmark::State& state, Shape shape) {
  loadTable(makeShape(shape, static_cast<int>(state.range(0))));
  orderVertices();
  for (auto _ : state) {
    computeEarFlags();
    benchmark::DoNotOptimize(vertexTable);
  }
}

// Reading, ordering, outline, clipping, with the text going to /dev/null.
void consolePhaseBench(benchmark::State& state, Shape shape) {
  std::string input = inputFor(makeShape(shape, static_cast<int>(state.range(0))));
  std::FILE* out = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    // The phase leaves its results in global state, so each pass starts from a reset. The reset
    // and the opening and closing of the input are part of the measured time.
    startUpState();
    // A new stream for each pass, since the one before has been read.
    std::FILE* in = fmemopen(input.data(), input.size(), "r");
    runConsolePhase(in, out);
    std::fclose(in);
  }
  std::fclose(out);
}

void floorConsolePhaseBench(benchmark::State& state, Shape shape) {
  std::string input = inputFor(makeShape(shape, static_cast<int>(state.range(0))));
  std::FILE* out = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    std::FILE* in = fmemopen(input.data(), input.size(), "r");
    // Using the returned segment count keeps the compiler from dropping the work.
    benchmark::DoNotOptimize(floorConsolePhase(in, out));
    std::fclose(in);
  }
  std::fclose(out);
}

void sizes(benchmark::internal::Benchmark* b) {
  // Each number reaches the benchmarks as state.range(0).
  for (int n : {10, 25, 50, 100}) {
    b->Arg(n);
  }
  b->Unit(benchmark::kMicrosecond);
}

// One use registers three shapes at four sizes, 12 benchmarks. The last line has no semicolon, as
// the use supplies it.
#define FOR_EACH_SHAPE(bench)                                    \
  BENCHMARK_CAPTURE(bench, random, Shape::RANDOM)->Apply(sizes); \
  BENCHMARK_CAPTURE(bench, convex, Shape::CONVEX)->Apply(sizes); \
  BENCHMARK_CAPTURE(bench, deep_star, Shape::DEEP_STAR)->Apply(sizes)

FOR_EACH_SHAPE(orderVerticesBench);
FOR_EACH_SHAPE(computeEarFlagsBench);
FOR_EACH_SHAPE(consolePhaseBench);
FOR_EACH_SHAPE(floorConsolePhaseBench);

// The floor must do the same work: the same console text and as many segments.
bool floorMatches() {
  for (Shape shape : {Shape::RANDOM, Shape::CONVEX, Shape::DEEP_STAR}) {
    for (int n : {10, 25, 50, 100}) {
      std::string input = inputFor(makeShape(shape, n));
      const std::string text = runOn(input);
      // Taken right after the run, while the scene still holds this input's segments.
      const std::size_t segments = scene.segments.size();
      Trace floorText;
      std::FILE* in = openInput(input);
      const int floorSegments = floorConsolePhase(in, floorText.file());
      std::fclose(in);
      // The text must match byte for byte; the first difference ends the check.
      if (text != floorText.text() || segments != static_cast<std::size_t>(floorSegments)) {
        std::fprintf(stderr, "the floor differs on %s/%d\n", shapeName(shape), n);
        return false;
      }
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Checked before any benchmark runs, so no times are printed against a floor that does different
  // work.
  if (!floorMatches()) {
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
