#include "viewer/handout.h"

#include <algorithm>
#include <cstdio>

#include "scene/scene.h"
#include "scene/triangulation_record.h"
#include "viewer/camera/view_matrices.h"
#include "viewer/draw/labels.h"
#include "viewer/draw/overlay_style.h"
#include "viewer/frame_figure.h"
#include "viewer/replay/replay_steps.h"
#include "viewer/replay/step_table.h"

namespace {

constexpr int WIDTH = 1024, HEIGHT = 700;
constexpr int LINE = 17;  // the fixed font's line, as the caption's
constexpr Rgb TEXT_COLOUR{0.1f, 0.1f, 0.2f};
constexpr Rgb PAGE_COLOUR{1, 1, 1};
constexpr Rgb BACKGROUND{0.9f, 0.9f, 0.8f};  // the window's

// The polygon as typed, its points joined in the order typed and numbered so, in a box
// of width x height whose lower left corner is (left, bottom), in the fitted view.
void typedPolygon(Figure& f, int left, int bottom, int width, int height) {
  addRect(f, left - 1, bottom - 1, width + 2, height + 2, PANEL_BORDER_COLOUR);
  addRect(f, left, bottom, width, height, BACKGROUND);
  const ViewMatrices view = fittedViewMatrices(scene, width, height);
  const OrderingRecord& ordering = triangulationRecord.ordering;
  FigureItem loop;
  loop.shape = FigureShape::LINE_LOOP;
  std::vector<FigurePoint> dots;
  for (int i = 0; i < orderedCount(ordering); ++i) {
    const Point p = typedPoint(ordering, i + 1);
    double x = 0, y = 0, z = 0;
    projectPoint(view, p.x, p.y, p.z, x, y, z);
    x += left;
    y += bottom;
    loop.points.push_back({x, y});
    dots.push_back({x, y});
    addText(f, static_cast<int>(x) + LABEL_OFFSET, static_cast<int>(y) + LABEL_OFFSET,
            std::to_string(i + 1) + ".", LABEL_COLOUR, FigureFont::SANS_12);
  }
  if (loop.points.size() >= 2) {
    f.items.push_back(loop);
  }
  addDots(f, dots, Rgb{0, 0, 0}, 4);
}

// The lines of text, each broken at spaces into lines of at most `columns` characters.
std::vector<std::string> wrapped(const std::vector<std::string>& lines, std::size_t columns) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    std::string rest = line;
    while (rest.size() > columns) {
      std::size_t cut = rest.rfind(' ', columns);
      if (cut == std::string::npos || cut == 0) {
        cut = columns;
      }
      out.push_back(rest.substr(0, cut));
      rest = rest.substr(cut == columns ? cut : cut + 1);
    }
    out.push_back(rest);
  }
  return out;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char ch : text) {
    if (ch == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (ch != '\r') {
      line += ch == '\t' ? ' ' : ch;
    }
  }
  if (!line.empty()) {
    lines.push_back(line);
  }
  return lines;
}

std::string coordinate(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
  return buffer;
}

Figure stepFigure(int step, const ViewMatrices& view) {
  ViewerState state;
  state.replay.active = true;
  state.replay.step = step;
  return frameFigure(state, view, windowlessFonts());
}

// The typed polygon's picture at the top right, the step table below it, the console
// text on the left; a long text makes the page taller, and the PDF smaller text.
Figure firstPage(const std::string& consoleText) {
  const std::vector<std::string> console =
      wrapped(linesOf(consoleText), static_cast<std::size_t>((WIDTH / 2 - 40) / 9));
  std::vector<std::string> typed;
  const OrderingRecord& ordering = triangulationRecord.ordering;
  for (int i = 0; i < orderedCount(ordering); ++i) {
    const Point p = typedPoint(ordering, i + 1);
    typed.push_back(std::to_string(i + 1) + ". (" + coordinate(p.x) + ", " + coordinate(p.y) + ")");
  }
  const std::vector<StepRow> rows = stepTable(triangulationRecord);
  const int leftLines = 3 + static_cast<int>(typed.size() + console.size());
  const int rightLines = 2 + static_cast<int>(rows.size());
  const int picture = HEIGHT * 2 / 5;
  const int height = std::max({HEIGHT, 60 + LINE * leftLines, 80 + picture + LINE * rightLines});
  Figure f;
  f.height = height;
  f.width = WIDTH * height / HEIGHT;
  f.background = PAGE_COLOUR;
  int y = height - 30;
  addText(f, 20, y, "Triangulacija rezanjem usiju: koraci algoritma", TEXT_COLOUR,
          FigureFont::SANS_18);
  y -= 2 * LINE;
  addText(f, 20, y, "Upisani mnogokut:", TEXT_COLOUR, FigureFont::SANS_12);
  for (const std::string& line : typed) {
    y -= LINE;
    addText(f, 20, y, line, TEXT_COLOUR, FigureFont::FIXED_15);
  }
  y -= 2 * LINE;
  addText(f, 20, y, "Tekst konzole:", TEXT_COLOUR, FigureFont::SANS_12);
  for (const std::string& line : console) {
    y -= LINE;
    addText(f, 20, y, line, TEXT_COLOUR, FigureFont::FIXED_15);
  }
  const int right = f.width / 2;
  const int top = height - 30 - LINE;
  typedPolygon(f, right, top - picture, WIDTH / 2 - 40, picture);
  y = top - picture - 2 * LINE;
  addText(f, right, y, "Koraci:", TEXT_COLOUR, FigureFont::SANS_12);
  for (const StepRow& row : rows) {
    y -= LINE;
    std::string line = std::to_string(row.number) + ". " + row.shows;
    if (!row.printed.empty()) {
      line += "; preskoceni: " + row.printed;
    }
    if (!row.ear.empty()) {
      line += "; uho: " + row.ear;
    }
    if (!row.diagonal.empty()) {
      line += "; dijagonala: " + row.diagonal;
    }
    addText(f, right, y, line, TEXT_COLOUR, FigureFont::SANS_12);
  }
  return f;
}

}  // namespace

std::vector<Figure> handoutPages(const std::string& consoleText) {
  const ViewMatrices view = fittedViewMatrices(scene, WIDTH, HEIGHT);
  std::vector<Figure> pages{firstPage(consoleText)};
  const int count = stepCount(triangulationRecord);
  for (int step = 0; step < count; ++step) {
    pages.push_back(stepFigure(step, view));
  }
  return pages;
}

Figure firstPicture() {
  ViewerState state;
  return frameFigure(state, firstViewMatrices(scene.minCorner, scene.maxCorner, WIDTH, HEIGHT),
                     windowlessFonts());
}
