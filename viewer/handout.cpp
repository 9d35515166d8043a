#include "viewer/handout.h"

#include <algorithm>

#include "scene/scene.h"
#include "scene/triangulation_record.h"
#include "viewer/camera/view_matrices.h"
#include "viewer/draw/labels.h"
#include "viewer/draw/overlay_style.h"
#include "viewer/replay/step_contents.h"
#include "viewer/replay/step_rows.h"
#include "viewer/text/coordinate_text.h"
#include "viewer/text/line_wrap.h"
#include "viewer/viewer_state.h"

namespace {

constexpr int WIDTH = 1024, HEIGHT = 700;
constexpr int LINE = 17;    // the fixed font's line, as the caption's
constexpr int BOTTOM = 24;  // no text below this baseline
constexpr Rgb PAGE_COLOUR{1, 1, 1};

// The polygon as typed, its points joined in the order typed and numbered so (up to
// CROWDED_VERTICES of them), in a box
// of width x height whose lower left corner is (left, bottom), in the fitted view.
void typedPolygon(Figure& f, int left, int bottom, int width, int height) {
  addRect(f, left - 1, bottom - 1, width + 2, height + 2, PANEL_BORDER_COLOUR);
  addRect(f, left, bottom, width, height, BACKGROUND_COLOUR);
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
    if (orderedCount(ordering) <= CROWDED_VERTICES) {  // as the replay, no crowd of numbers
      addText(f, static_cast<int>(x) + LABEL_OFFSET, static_cast<int>(y) + LABEL_OFFSET,
              std::to_string(i + 1) + ".", LABEL_COLOUR, FigureFont::SANS_12);
    }
  }
  if (loop.points.size() >= 2) {
    f.items.push_back(loop);
  }
  addDots(f, dots, Rgb{0, 0, 0}, 4);
}

// The lines of text, each broken at spaces into lines of at most `columns` characters;
// the space after a full line begins the next one, as these pages have always set it.
std::vector<std::string> wrapped(const std::vector<std::string>& lines, int columns) {
  WrapRule rule;
  rule.width = columns;
  rule.carrySpaceOfFullLine = true;
  return wrapLines(lines, rule);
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

Figure stepFigure(int step, const ViewMatrices& view) {
  ViewerState state;
  state.replay.active = true;
  state.replay.step = step;
  return stateFigure(state, view, windowlessFonts());
}

struct TextLine {
  std::string text;
  FigureFont font = FigureFont::FIXED_15;
};

Figure blankPage() {
  Figure f;
  f.width = WIDTH;
  f.height = HEIGHT;
  f.background = PAGE_COLOUR;
  return f;
}

// Writes lines from `next` down from baseline y at x while they fit above the bottom
// margin; returns the first line not written.
std::size_t column(Figure& f, const std::vector<TextLine>& lines, std::size_t next, int x, int y) {
  for (; next < lines.size() && y >= BOTTOM; ++next, y -= LINE) {
    addText(f, x, y, lines[next].text, TEXT_COLOUR, lines[next].font);
  }
  return next;
}

std::string rowText(const StepRow& row) {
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
  return line;
}

// The first page: the typed points and the console text on the left, the typed
// polygon's picture and the step table on the right. What does not fit goes on to
// further pages, two columns each, before the steps.
std::vector<Figure> firstPages(const std::string& consoleText) {
  const int columns = (WIDTH / 2 - 40) / 9;
  std::vector<TextLine> left{{"Upisani mnogokut:", FigureFont::SANS_12}};
  const OrderingRecord& ordering = triangulationRecord.ordering;
  for (int i = 0; i < orderedCount(ordering); ++i) {
    const Point p = typedPoint(ordering, i + 1);
    left.push_back(
        {std::to_string(i + 1) + ". (" + coordinateText(p.x) + ", " + coordinateText(p.y) + ")"});
  }
  left.push_back({""});
  left.push_back({"Tekst konzole:", FigureFont::SANS_12});
  for (const std::string& line : wrapped(linesOf(consoleText), columns)) {
    left.push_back({line});
  }
  std::vector<TextLine> right{{"Koraci:", FigureFont::SANS_12}};
  std::vector<std::string> rows;
  for (const StepRow& row : stepTable(triangulationRecord)) {
    rows.push_back(rowText(row));
  }
  for (const std::string& line : wrapped(rows, columns + columns / 3)) {
    right.push_back({line, FigureFont::SANS_12});
  }

  std::vector<Figure> pages{blankPage()};
  Figure& first = pages.front();
  const int top = HEIGHT - 30;
  addText(first, 20, top, "Triangulacija rezanjem usiju: koraci algoritma", TEXT_COLOUR,
          FigureFont::SANS_18);
  const int picture = HEIGHT * 2 / 5, middle = WIDTH / 2;
  typedPolygon(first, middle, top - LINE - picture, WIDTH / 2 - 40, picture);
  std::size_t nextLeft = column(first, left, 0, 20, top - 2 * LINE);
  std::size_t nextRight = column(first, right, 0, middle, top - LINE - picture - 2 * LINE);
  // The rest, the console's first and the table's after it, heading its continuation.
  std::vector<TextLine> rest(left.begin() + static_cast<long>(nextLeft), left.end());
  if (nextRight < right.size()) {
    rest.push_back({""});
    rest.push_back({"Koraci (nastavak):", FigureFont::SANS_12});
    rest.insert(rest.end(), right.begin() + static_cast<long>(nextRight), right.end());
  }
  std::size_t next = 0;
  while (next < rest.size()) {
    pages.push_back(blankPage());
    next = column(pages.back(), rest, next, 20, top);
    next = column(pages.back(), rest, next, middle, top);
  }
  return pages;
}

}  // namespace

std::vector<Figure> handoutPages(const std::string& consoleText) {
  const ViewMatrices view = fittedViewMatrices(scene, WIDTH, HEIGHT);
  std::vector<Figure> pages = firstPages(consoleText);
  const int count = stepCount(triangulationRecord);
  for (int step = 0; step < count; ++step) {
    pages.push_back(stepFigure(step, view));
  }
  return pages;
}

Figure firstPicture() {
  ViewerState state;
  return stateFigure(state, firstViewMatrices(scene.minCorner, scene.maxCorner, WIDTH, HEIGHT),
                     windowlessFonts());
}
