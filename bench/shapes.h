#pragma once

#include <string>
#include <vector>

#include "geometry/primitives.h"

// Seeded point sets for the benchmarks, each given as the console input that enters it.
enum class Shape { RANDOM, CONVEX, DEEP_STAR };

std::vector<Point> makeShape(Shape shape, int n);
std::string inputFor(const std::vector<Point>& points);
const char* shapeName(Shape shape);
