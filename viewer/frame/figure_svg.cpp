/*
 * Writes one figure as SVG text. figureSvg lays down the header and a background rectangle, then
 * writeItem appends an element per item in list order, so later items cover earlier ones.
 * Coordinates pass through number for short decimals, and y is turned from upwards to downwards by
 * subtracting it from the figure's height. Text is pinned to the width figureTextWidth gives,
 * whatever font the reader has.
 */
#include "viewer/frame/figure_svg.h"

#include <cstdio>

namespace {

// Two decimals at most, without trailing zeros: pixel positions need no more.
std::string number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  std::string s = buffer;
  // The decimal point stops this loop, so 100.00 becomes "100." and then "100", never "1"; 12.50
  // becomes "12.5".
  while (!s.empty() && s.back() == '0') {
    s.pop_back();
  }
  if (!s.empty() && s.back() == '.') {
    s.pop_back();
  }
  // A tiny negative such as -0.001 prints as "-0.00" and is cut to "-0".
  return s == "-0" ? "0" : s;
}

// Rounds to the nearest step: 0.5 gives 128. The clamp keeps each channel to two hex digits, which
// colour's buffer of 8 counts on: the hash, six digits and the closing null.
int channel(float v) {
  const float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
  return static_cast<int>(clamped * 255 + 0.5f);
}

std::string colour(Rgb c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
  return buffer;
}

// Goes character by character, so the ampersand of an entity just written is not escaped again.
// Quotes stay as they are, which suits text between tags but not an attribute's value.
std::string escaped(const std::string& text) {
  std::string out;
  for (char ch : text) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

// SVG counts y downwards from the top.
std::string at(const FigurePoint& p, int height) {
  return number(p.x) + " " + number(height - p.y);
}

// Begins with a space because it is added straight after the path's d attribute. The fill is
// switched off, since SVG would otherwise fill a closed loop with black. Dashes 4 and 2 come out
// as "4 2".
std::string stroke(const FigureStyle& style) {
  std::string s = " fill=\"none\" stroke=\"" + colour(style.colour) + "\" stroke-width=\"" +
                  number(style.width) + "\"";
  if (!style.dash.empty()) {
    s += " stroke-dasharray=\"";
    for (std::size_t i = 0; i < style.dash.size(); ++i) {
      s += (i ? " " : "") + number(style.dash[i]);
    }
    s += "\"";
  }
  return s;
}

void writeItem(std::string& out, const FigureItem& item, int height) {
  const std::vector<FigurePoint>& p = item.points;
  std::string d;
  switch (item.shape) {
    case FigureShape::LINES:
      // All pairs share one path, each opened by its own M so that pairs are not joined: (0, 0)
      // and (10, 0) in height 100 give "M0 100 L10 100". An odd last point is left out.
      for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
        d += (i ? " M" : "M") + at(p[i], height) + " L" + at(p[i + 1], height);
      }
      out += "<path d=\"" + d + "\"" + stroke(item.style) + "/>\n";
      break;
    case FigureShape::LINE_LOOP:
      for (std::size_t i = 0; i < p.size(); ++i) {
        d += (i ? " L" : "M") + at(p[i], height);
      }
      out += "<path d=\"" + d + " Z\"" + stroke(item.style) + "/>\n";
      break;
    case FigureShape::TRIANGLES:
      for (std::size_t i = 0; i + 2 < p.size(); i += 3) {
        d += (i ? " M" : "M") + at(p[i], height) + " L" + at(p[i + 1], height) + " L" +
             at(p[i + 2], height) + " Z";
      }
      out += "<path d=\"" + d + "\" fill=\"" + colour(item.style.colour) + "\"/>\n";
      break;
    case FigureShape::DOTS: {
      const double half = item.style.width / 2.0;
      const std::string side = number(item.style.width);
      for (const FigurePoint& q : p) {
        // Starts at the square's top left corner, hence plus half on the upward y. A dot of size 4
        // at (50, 20) in height 100 gives "M48 78 h4 v4 h-4 Z".
        d += (d.empty() ? "M" : " M") + at({q.x - half, q.y + half}, height) + " h" + side + " v" +
             side + " h-" + side + " Z";
      }
      out += "<path d=\"" + d + "\" fill=\"" + colour(item.style.colour) + "\"/>\n";
      break;
    }
    case FigureShape::ROUND_DOTS:
      out += "<g fill=\"" + colour(item.style.colour) + "\">";
      for (const FigurePoint& q : p) {
        out += "<circle cx=\"" + number(q.x) + "\" cy=\"" + number(height - q.y) + "\" r=\"" +
               number(item.style.width / 2.0) + "\"/>";
      }
      out += "</g>\n";
      break;
    case FigureShape::RECT:
      if (p.size() == 2) {
        // SVG places a rectangle by its top edge: y 20 and height 30 in a figure 100 high give 50.
        out += "<rect x=\"" + number(p[0].x) + "\" y=\"" + number(height - p[0].y - p[1].y) +
               "\" width=\"" + number(p[1].x) + "\" height=\"" + number(p[1].y) + "\" fill=\"" +
               colour(item.style.colour) + "\"/>\n";
      }
      break;
    case FigureShape::TEXT:
      if (!p.empty()) {
        // A width of zero leaves textLength out. Spaces are preserved because the width counts
        // them, and a reader that merged them would stretch the rest.
        const int width = figureTextWidth(item.style.font, item.text);
        out += "<text x=\"" + number(p[0].x) + "\" y=\"" + number(height - p[0].y) +
               "\" font-family=\"" + figureFontFamily(item.style.font) + "\" font-size=\"" +
               std::to_string(figureFontSize(item.style.font)) + "\" fill=\"" +
               colour(item.style.colour) + "\"" +
               (width > 0 ? " textLength=\"" + std::to_string(width) +
                                "\" lengthAdjust=\"spacingAndGlyphs\""
                          : std::string()) +
               " xml:space=\"preserve\">" + escaped(item.text) + "</text>\n";
      }
      break;
  }
}

}  // namespace

std::string figureSvg(const Figure& figure) {
  const std::string w = std::to_string(figure.width), h = std::to_string(figure.height);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The viewBox equals the size, so one SVG unit is one window pixel.
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
         "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
  out += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" + colour(figure.background) +
         "\"/>\n";
  for (const FigureItem& item : figure.items) {
    // One bad point drops the whole item, as "nan" or "inf" is no number in path data.
    if (finitePoints(item)) {
      writeItem(out, item, figure.height);
    }
  }
  out += "</svg>\n";
  return out;
}
