#pragma once

#include <string>
#include <vector>

#include "viewer/frame/figure.h"

// Figures as the pages of one PDF, A4 landscape, each scaled to fit inside a margin and
// centred, drawn as vectors with cairo (lines, dots, fills) and its text as text, so a
// reader can select and search it: the file's bytes, made in memory (a handout is a few
// kilobytes a page), or empty when cairo fails.
std::string figuresPdf(const std::vector<Figure>& pages);

// A4 landscape in PDF points, and the margin around each figure.
constexpr double A4_LONG_SIDE = 841.89;
constexpr double A4_SHORT_SIDE = 595.28;
constexpr double PAGE_MARGIN = 28;
