/*
 * Writes figures as PDF pages through cairo, whose output is gathered in a string. figuresPdf owns
 * the surface and the context, drawPage fits one figure to the sheet, and drawItem paints each
 * item in list order, later ones over earlier. Figures count y upwards and cairo downwards, so
 * drawItem flips every y by the figure's height.
 */
#include "viewer/frame/figure_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

// The closure is the string in figuresPdf, which has to outlive the surface; cairo hands over the
// bytes in pieces, in order.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void setColour(cairo_t* cr, Rgb c) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void stroke(cairo_t* cr, const FigureStyle& style) {
  setColour(cr, style.colour);
  cairo_set_line_width(cr, style.width);
  // The dash is set for every stroke: an empty list switches dashing off, so one item's pattern
  // does not carry over to the next.
  std::vector<double> dash(style.dash.begin(), style.dash.end());
  cairo_set_dash(cr, dash.data(), static_cast<int>(dash.size()), 0);
  cairo_stroke(cr);
}

void drawItem(cairo_t* cr, const FigureItem& item, int height) {
  const std::vector<FigurePoint>& p = item.points;
  // With height 600, y 590 becomes 10 below the top.
  auto y = [height](double v) { return height - v; };
  switch (item.shape) {
    case FigureShape::LINES:
      for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
        cairo_move_to(cr, p[i].x, y(p[i].y));
        cairo_line_to(cr, p[i + 1].x, y(p[i + 1].y));
      }
      stroke(cr, item.style);
      break;
    case FigureShape::LINE_LOOP:
      for (std::size_t i = 0; i < p.size(); ++i) {
        (i ? cairo_line_to : cairo_move_to)(cr, p[i].x, y(p[i].y));
      }
      cairo_close_path(cr);
      stroke(cr, item.style);
      break;
    case FigureShape::TRIANGLES:
      for (std::size_t i = 0; i + 2 < p.size(); i += 3) {
        cairo_move_to(cr, p[i].x, y(p[i].y));
        cairo_line_to(cr, p[i + 1].x, y(p[i + 1].y));
        cairo_line_to(cr, p[i + 2].x, y(p[i + 2].y));
        cairo_close_path(cr);
      }
      setColour(cr, item.style.colour);
      cairo_fill(cr);
      break;
    case FigureShape::DOTS:
    case FigureShape::ROUND_DOTS: {
      const double half = item.style.width / 2.0;
      for (const FigurePoint& q : p) {
        if (item.shape == FigureShape::DOTS) {
          cairo_rectangle(cr, q.x - half, y(q.y) - half, item.style.width, item.style.width);
        } else {
          // Without a new sub-path the arc would be joined by a line to the dot before it, and the
          // fill would cover the area between.
          cairo_new_sub_path(cr);
          cairo_arc(cr, q.x, y(q.y), half, 0, 2 * M_PI);
        }
      }
      setColour(cr, item.style.colour);
      cairo_fill(cr);
      break;
    }
    case FigureShape::RECT:
      if (p.size() == 2) {
        // Cairo wants the top left corner: in height 600, a box at y 20 and 100 high starts at
        // 480.
        cairo_rectangle(cr, p[0].x, y(p[0].y + p[1].y), p[1].x, p[1].y);
        setColour(cr, item.style.colour);
        cairo_fill(cr);
      }
      break;
    case FigureShape::TEXT:
      if (!p.empty()) {
        const bool fixed = item.style.font == FigureFont::FIXED_15;
        cairo_select_font_face(cr, fixed ? "monospace" : "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, figureFontSize(item.style.font));
        setColour(cr, item.style.colour);
        // As wide as the window's font draws it: the caption's panel was sized for that.
        cairo_text_extents_t extents;
        cairo_text_extents(cr, item.text.c_str(), &extents);
        const int width = figureTextWidth(item.style.font, item.text);
        cairo_save(cr);
        // The origin moves to the text's start first, so that the stretch below leaves that point
        // in place.
        cairo_translate(cr, p[0].x, y(p[0].y));
        if (width > 0 && extents.x_advance > 0) {
          // Stretches across only: 54 pixels wanted and an advance of 60 give 0.9.
          cairo_scale(cr, width / extents.x_advance, 1);
        }
        cairo_move_to(cr, 0, 0);
        cairo_show_text(cr, item.text.c_str());
        cairo_restore(cr);
        // Showing text leaves a current point behind, which restoring the state does not remove.
        cairo_new_path(cr);
      }
      break;
  }
}

void drawPage(cairo_t* cr, const Figure& f) {
  if (f.width <= 0 || f.height <= 0) {
    return;
  }
  // The tighter side decides: 800 x 600 allows 0.982 across and 0.899 down, so 0.899 is used,
  // leaving about 61 points left and right and 28 above and below.
  const double scale = std::min((A4_LONG_SIDE - 2 * PAGE_MARGIN) / f.width,
                                (A4_SHORT_SIDE - 2 * PAGE_MARGIN) / f.height);
  cairo_save(cr);
  cairo_translate(cr, (A4_LONG_SIDE - scale * f.width) / 2, (A4_SHORT_SIDE - scale * f.height) / 2);
  cairo_scale(cr, scale, scale);
  cairo_rectangle(cr, 0, 0, f.width, f.height);
  cairo_clip(cr);
  // Clipping used up the path, so the rectangle is laid again for the background.
  cairo_rectangle(cr, 0, 0, f.width, f.height);
  setColour(cr, f.background);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (const FigureItem& item : f.items) {
    if (finitePoints(item)) {
      drawItem(cr, item, f.height);
    }
  }
  // Drops this page's clip and scale, so the next page starts from the plain sheet.
  cairo_restore(cr);
  cairo_show_page(cr);
}

}  // namespace

std::string figuresPdf(const std::vector<Figure>& pages) {
  std::string bytes;
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(append, &bytes, A4_LONG_SIDE, A4_SHORT_SIDE);
  cairo_t* cr = cairo_create(surface);
  for (const Figure& page : pages) {
    drawPage(cr, page);
  }
  cairo_destroy(cr);
  // Finishing sends the rest of the document through append, so the status is read only after it,
  // and before the surface is released.
  cairo_surface_finish(surface);
  const bool made = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return made ? bytes : std::string();
}
