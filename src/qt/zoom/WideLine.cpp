#include "qt/zoom/WideLine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {
// The engine steps a line's edges from row to row in 16.16 fixed point; the
// rounding of every step decides pixels at the edges, so the same steps are
// taken here.
using Fixed = std::int64_t;
constexpr double FixedOne = 65536;

Fixed ToFixed(double v) {
  const double scaled = v * FixedOne;
  if (scaled > static_cast<double>(INT_MAX) * FixedOne) return static_cast<Fixed>(INT_MAX) * 65536;
  if (scaled < static_cast<double>(INT_MIN) * FixedOne) return static_cast<Fixed>(INT_MIN) * 65536;
  return static_cast<Fixed>(scaled);  // towards zero
}

int FloorOf(Fixed f) { return static_cast<int>(f >> 16); }

// x per y along an edge; a level edge gets a slope far past any pixel.
double SlopeOf(double dx, double dy) {
  if (dy == 0) return dx > 0 ? 1e20 : -1e20;
  return dx / dy;
}

// Two coordinates that fall on the same place of the 1/64 pixel grid.
bool SameOnGrid(double p, double q) { return static_cast<int>((q - p) * 64.) == 0; }

struct Pt {
  double x, y;
};

Pt Snapped(Pt p) { return {std::floor(p.x * 64) * (1 / 64.0), std::floor(p.y * 64) * (1 / 64.0)}; }

class Spans {
 public:
  Spans(const TPixels& image, std::uint32_t color) : image_(image), color_(color) {}
  // Pixels x1 to x2 of row y, both included.
  void Fill(int y, int x1, int x2) const {
    std::uint32_t* row = image_.bits + static_cast<std::ptrdiff_t>(y) * image_.stride;
    std::fill(row + x1, row + x2 + 1, color_);
  }
  int Width() const { return image_.width; }
  int Height() const { return image_.height; }

 private:
  const TPixels& image_;
  std::uint32_t color_;
};

// A line along y (after a level line has been turned into its upright
// equivalent): a rectangle of pixel centres, cut to the image.
void FillUpright(const Spans& out, Pt a, Pt b, double width) {
  if (a.y > b.y) std::swap(a, b);
  const double half = 0.5 * width * (b.y - a.y);
  const double w = out.Width(), h = out.Height();
  const double left = std::clamp(a.x - half, 0.0, w), right = std::clamp(a.x + half, 0.0, w);
  const double top = std::clamp(a.y, 0.0, h), bottom = std::clamp(b.y, 0.0, h);
  if (SameOnGrid(left, right) || SameOnGrid(top, bottom)) return;
  const int y1 = static_cast<int>(top + 0.5);
  const int y2 = bottom < 0.5 ? -1 : static_cast<int>(bottom - 0.5);
  const int x1 = static_cast<int>(left + 0.5);
  const int x2 = right < 0.5 ? -1 : static_cast<int>(right - 0.5);
  if (x2 < x1) return;
  for (int y = y1; y <= y2; ++y) out.Fill(y, x1, x2);
}

// One stretch of rows between two corners of a sloped line, with the left
// and right edge positions (pixel-centre offsets included) and their steps.
struct Edge {
  Fixed at;
  Fixed step;
};

void FillRows(const Spans& out, int& y, int last, Edge& left, Edge& right) {
  if (y < std::min(last + 1, 0)) {
    const int skip = std::min(last + 1, 0) - y;
    left.at += left.step * skip;
    right.at += right.step * skip;
    y += skip;
  }
  last = std::min(last, out.Height() - 1);
  for (; y <= last; ++y) {
    const int x1 = std::max(FloorOf(left.at), 0);
    const int x2 = std::min(FloorOf(right.at), out.Width() - 1);
    if (x2 >= x1) out.Fill(y, x1, x2);
    left.at += left.step;
    right.at += right.step;
  }
}

// A sloped line: the rectangle of the pen turned along the line, with its
// corners on the 1/64 grid, filled row by row between its left and right
// edges, which change where a side corner is passed.
void FillSloped(const Spans& out, Pt a, Pt b, double width) {
  if (a.y > b.y) std::swap(a, b);
  const double k = 0.5 * width;
  const Pt delta{(b.x - a.x) * k, (b.y - a.y) * k};
  const Pt perp{delta.y, -delta.x};
  const Pt plusA{a.x + perp.x, a.y + perp.y}, minusA{a.x - perp.x, a.y - perp.y};
  const Pt plusB{b.x + perp.x, b.y + perp.y}, minusB{b.x - perp.x, b.y - perp.y};
  const bool rising = a.x < b.x;
  const Pt top = Snapped(rising ? plusA : minusA);
  const Pt left = Snapped(rising ? minusA : minusB);
  const Pt right = Snapped(rising ? plusB : plusA);
  const Pt bottom = Snapped(rising ? minusB : plusB);

  const double topLeft = SlopeOf(left.x - top.x, left.y - top.y);
  const double topRight = SlopeOf(right.x - top.x, right.y - top.y);
  const double bottomLeft = SlopeOf(bottom.x - left.x, bottom.y - left.y);
  const double bottomRight = SlopeOf(bottom.x - right.x, bottom.y - right.y);

  const int yTop = static_cast<int>(top.y + 0.5);
  const int yLeft = left.y < 0.5 ? -1 : static_cast<int>(left.y - 0.5);
  const int yRight = right.y < 0.5 ? -1 : static_cast<int>(right.y - 0.5);
  const int yBottom = bottom.y < 0.5 ? -1 : static_cast<int>(bottom.y - 0.5);

  // Edge positions at the centre of the first row each edge serves, moved
  // half a pixel inwards so that a pixel counts when its centre is covered.
  Edge upperLeft{ToFixed(top.x + 0.5 + (yTop + 0.5 - top.y) * topLeft), ToFixed(topLeft)};
  Edge lowerLeft{ToFixed(left.x + 0.5 + (yLeft + 1.5 - left.y) * bottomLeft), ToFixed(bottomLeft)};
  Edge upperRight{ToFixed(top.x - 0.5 + (yTop + 0.5 - top.y) * topRight), ToFixed(topRight)};
  Edge lowerRight{ToFixed(right.x - 0.5 + (yRight + 1.5 - right.y) * bottomRight), ToFixed(bottomRight)};

  int y = yTop;
  FillRows(out, y, std::min(yLeft, yRight), upperLeft, upperRight);
  FillRows(out, y, yRight, lowerLeft, upperRight);
  FillRows(out, y, yLeft, upperLeft, lowerRight);
  FillRows(out, y, yBottom, lowerLeft, lowerRight);
}
// Cuts the line to the image grown by the pen's reach across the line, each
// end first along x, then along y, and keeps the pen's width in pixels by
// scaling the width relative to the length. False when nothing is left.
bool CutToImage(Pt& a, Pt& b, double& width, int imageWidth, int imageHeight) {
  const double reachX = std::abs(b.y - a.y) * width * 0.5, reachY = std::abs(b.x - a.x) * width * 0.5;
  const double left = 0 - reachX, top = 0 - reachY;
  const double right = left + ((imageWidth + reachX) - left), bottom = top + ((imageHeight + reachY) - top);
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return false;
  const Pt from = a, to = b;
  // Cuts both ends along one axis (coordinate c; o is the other) to
  // [low, high], moving an end along the line.
  const auto cutAlong = [&a, &b](double Pt::*c, double Pt::*o, double low, double high) {
    const auto move = [c, o](Pt& p, const Pt& q, double edge) {
      p.*o += (q.*o - p.*o) / (q.*c - p.*c) * (edge - p.*c);
      p.*c = edge;
    };
    if (a.*c < low) {
      if (b.*c <= low) return false;
      move(a, b, low);
    } else if (a.*c > high) {
      if (b.*c >= high) return false;
      move(a, b, high);
    }
    if (b.*c < low)
      move(b, a, low);
    else if (b.*c > high)
      move(b, a, high);
    return true;
  };
  if (!cutAlong(&Pt::x, &Pt::y, left, right) || !cutAlong(&Pt::y, &Pt::x, top, bottom)) return false;
  const double before = (from.x - to.x) * (from.x - to.x) + (from.y - to.y) * (from.y - to.y);
  const double after = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
  if (after == 0) return false;
  width *= std::sqrt(before / after);
  return true;
}
}  // namespace

void FillFlatLine(const TPixels& image, double ax, double ay, double bx, double by, double width,
                  std::uint32_t color) {
  if ((ax == bx && ay == by) || !(width > 0) || image.width <= 0 || image.height <= 0) return;
  // The pen's width in lengths of the line, as the engine's line filler
  // takes it.
  double w = width / std::hypot(bx - ax, by - ay);
  Pt a{ax, ay}, b{bx, by};
  if (!CutToImage(a, b, w, image.width, image.height)) return;
  const Spans out(image, color);
  if (SameOnGrid(a.y, b.y)) {
    // A level line is the upright line of the same rectangle.
    const double x = (a.x + b.x) * 0.5, dx = std::abs(b.x - a.x) * 0.5;
    const double dy = w * dx;
    const double y = a.y;
    a = {x, y - dy};
    b = {x, y + dy};
    w = 1 / w;
  }
  if (SameOnGrid(a.x, b.x))
    FillUpright(out, a, b, w);
  else
    FillSloped(out, a, b, w);
}

// The thin lines below take the steps of Qt's cosmetic stroker (qtbase,
// src/gui/painting/qcosmeticstroker.cpp, Copyright (C) The Qt Company Ltd.,
// used under the GNU General Public License version 3), so that they set
// the very pixels the raster engine sets.
namespace {
// A thin line is cut, in floating point, to the image grown by a pixel on
// each side (two beyond the last column and row), and its ends are then taken
// in 26.6 fixed point, towards zero, as the engine takes them. False when
// nothing is left.
bool CutThin(const TPixels& image, double& x1, double& y1, double& x2, double& y2) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
  const auto cut = [](double& a1, double& b1, double& a2, double& b2, double low, double high) {
    if (a1 < low) {
      if (a2 <= low) return false;
      b1 += (b2 - b1) / (a2 - a1) * (low - a1);
      a1 = low;
    } else if (a1 > high) {
      if (a2 >= high) return false;
      b1 += (b2 - b1) / (a2 - a1) * (high - a1);
      a1 = high;
    }
    if (a2 < low) {
      b2 += (b2 - b1) / (a2 - a1) * (low - a2);
      a2 = low;
    } else if (a2 > high) {
      b2 += (b2 - b1) / (a2 - a1) * (high - a2);
      a2 = high;
    }
    return true;
  };
  return cut(x1, y1, x2, y2, -1, image.width + 1) && cut(y1, x1, y2, x2, -1, image.height + 1);
}

int To26Dot6(double v) { return static_cast<int>(v * 64.); }

// The other coordinate's step per pixel along the main one, in 16.16,
// towards zero.
int StepOf(int along, int main) {
  return static_cast<int>(static_cast<std::int64_t>(along) * 65536 / main);
}

// Each colour channel times a / 255, rounded as the engine rounds it.
std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
  std::uint32_t t = (x & 0xff00ff) * a;
  t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
  t &= 0xff00ff;
  x = ((x >> 8) & 0xff00ff) * a;
  x = x + ((x >> 8) & 0xff00ff) + 0x800080;
  x &= 0xff00ff00;
  return x | t;
}

class ThinPixels {
 public:
  ThinPixels(const TPixels& image, std::uint32_t color) : image_(image), color_(color) {}
  void Set(int x, int y) const {
    if (Inside(x, y)) image_.bits[Offset(x, y)] = color_;
  }
  // The colour over the pixel with the given coverage (0 to 255).
  void Blend(int x, int y, std::uint32_t coverage) const {
    if (!Inside(x, y)) return;
    std::uint32_t& d = image_.bits[Offset(x, y)];
    const std::uint32_t c = ByteMul(color_, coverage);
    d = c + ByteMul(d, (~c) >> 24);
  }

 private:
  bool Inside(int x, int y) const { return x >= 0 && x < image_.width && y >= 0 && y < image_.height; }
  std::ptrdiff_t Offset(int x, int y) const { return static_cast<std::ptrdiff_t>(y) * image_.stride + x; }
  const TPixels& image_;
  std::uint32_t color_;
};

// One pixel in each row (column) from the lower end's row up to, not
// including, the higher one's, starting half a step on when the line goes
// right (down).
void StepAliased(const ThinPixels& out, int x1, int y1, int x2, int y2) {
  const bool upright = std::abs(x2 - x1) < std::abs(y2 - y1);
  if (!upright) {
    std::swap(x1, y1);
    std::swap(x2, y2);
  }
  if (y1 > y2) {
    std::swap(y1, y2);
    std::swap(x1, x2);
  }
  if (y1 == y2) return;
  const int step = StepOf(x2 - x1, y2 - y1);
  int x = x1 * (1 << 10);
  int y = (y1 + 32) >> 6;
  const int ys = (y2 + 32) >> 6;
  if (y == ys) return;
  x += ((y * (1 << 6)) + (step > 0 ? 32 : 0) - y1) * step >> 6;
  do {
    if (upright)
      out.Set(x >> 16, y);
    else
      out.Set(y, x >> 16);
    x += step;
  } while (++y < ys);
}

// Two pixels in each row (column), sharing the coverage by where the line
// passes between them; the end rows (columns) by how much of them the line
// covers.
void StepAntialiased(const ThinPixels& out, int x1, int y1, int x2, int y2) {
  const bool upright = std::abs(x2 - x1) < std::abs(y2 - y1);
  if (!upright) {
    std::swap(x1, y1);
    std::swap(x2, y2);
  }
  if (y1 == y2) return;
  const int step = StepOf(x2 - x1, y2 - y1);
  if (y1 > y2) {
    std::swap(y1, y2);
    std::swap(x1, x2);
  }
  int x = (x1 - 32) * (1 << 10);
  x -= (((y1 & 63) - 32) * step) >> 6;
  int y = y1 >> 6;
  const int ys = y2 >> 6;
  const int alphaStart = y == ys ? y2 - y1 : 64 - (y1 & 63);
  const int alphaEnd = y == ys ? 0 : y2 & 63;
  const auto pair = [&](std::uint32_t share) {
    const std::uint32_t alpha = static_cast<std::uint8_t>(x >> 8);
    const std::uint32_t first = (255 - alpha) * share >> 6, second = alpha * share >> 6;
    if (upright) {
      out.Blend(x >> 16, y, first);
      out.Blend((x >> 16) + 1, y, second);
    } else {
      out.Blend(y, x >> 16, first);
      out.Blend(y, (x >> 16) + 1, second);
    }
  };
  pair(static_cast<std::uint32_t>(alphaStart));
  x += step;
  ++y;
  for (; y < ys; ++y, x += step) pair(64);
  if (alphaEnd) pair(static_cast<std::uint32_t>(alphaEnd));
}
}  // namespace

bool FillThinLine(const TPixels& image, double ax, double ay, double bx, double by, std::uint32_t color,
                  bool antialiased) {
  if (ax == bx && ay == by) return false;
  if (!CutThin(image, ax, ay, bx, by)) return true;
  const ThinPixels out(image, color);
  if (antialiased)
    StepAntialiased(out, To26Dot6(ax), To26Dot6(ay), To26Dot6(bx), To26Dot6(by));
  else
    StepAliased(out, To26Dot6(ax), To26Dot6(ay), To26Dot6(bx), To26Dot6(by));
  return true;
}

bool XorStraightLine(const TPixels& image, long long ax, long long ay, long long bx, long long by,
                     std::uint32_t color) {
  if ((ax != bx && ay != by) || (ax == bx && ay == by)) return false;
  color &= 0x00FFFFFF;
  long long x0 = std::min(ax, bx), x1 = std::max(ax, bx), y0 = std::min(ay, by), y1 = std::max(ay, by);
  if (ax == bx)
    ++x1;
  else
    ++y1;
  x0 = std::max(x0, 0LL);
  y0 = std::max(y0, 0LL);
  x1 = std::min<long long>(x1, image.width);
  y1 = std::min<long long>(y1, image.height);
  for (long long y = y0; y < y1; ++y) {
    std::uint32_t* row = image.bits + y * image.stride;
    for (long long x = x0; x < x1; ++x) row[x] ^= color;
  }
  return true;
}
