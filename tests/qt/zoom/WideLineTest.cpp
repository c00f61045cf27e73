// The direct filler of wide aliased lines against QPainter drawing the same
// line with the same pen on the same image: every pixel must agree, for
// lines of every direction, for lines reaching past the image's edges, and
// for the view's painter, which hands other pens to QPainter.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <random>
#include <sstream>
#include <string>

#include "qt/zoom/Uzoom.h"
#include "qt/zoom/WideLine.h"

namespace {
constexpr QRgb Paper = 0xFFFFFFFF;
// Both colours are opaque, so a pixel written directly can equal one written by QPainter. The
// three channels of the ink differ, so swapped channels would show up as a difference.
constexpr QRgb Ink = 0xFF102030;

QImage Blank(int w, int h, QImage::Format format = QImage::Format_RGB32) {
  QImage image(w, h, format);
  image.fill(Paper);
  return image;
}

// The result points into the image's own memory and is valid only while the image lives. The row
// step is counted in pixels, hence the division by the four bytes of a pixel.
TPixels PixelsOf(QImage& image) {
  return {reinterpret_cast<std::uint32_t*>(image.bits()), static_cast<int>(image.bytesPerLine() / 4),
          image.width(), image.height()};
}

QPen FlatPen(double width) {
  QPen pen{QColor::fromRgb(Ink)};
  pen.setWidthF(width);
  // Qt's default cap is square and would lengthen the line by half its width at both ends: from x
  // = 10 to 40 with width 2 it would cover 9 to 41. The flat cap stops at the end points.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::BevelJoin);
  return pen;
}

QImage ByPainter(QSize size, QLineF line, double width) {
  QImage image = Blank(size.width(), size.height());
  QPainter p(&image);
  p.setPen(FlatPen(width));
  p.drawLine(line);
  return image;
}

// The pixels where two images differ, listed for the failure message.
std::string Differences(const QImage& a, const QImage& b) {
  std::ostringstream out;
  // Counts every differing pixel but lists only the first eight, so 20 differences give eight
  // positions and "20 pixels". With none the text stays empty, which the tests take as a match.
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && n++ < 8) out << " (" << x << ", " << y << ")";
  if (n) out << " — " << n << " pixels";
  return out.str();
}

// Fills the line directly; "" when it matches QPainter, else what differs.
std::string Compare(QSize size, QLineF line, double width) {
  QImage direct = Blank(size.width(), size.height());
  FillFlatLine(PixelsOf(direct), line.x1(), line.y1(), line.x2(), line.y2(), width, Ink);
  return Differences(direct, ByPainter(size, line, width));
}

struct Case {
  QLineF line;
  double width;
};

std::string Name(QLineF l, double w) {
  std::ostringstream out;
  out << "(" << l.x1() << ", " << l.y1() << ") to (" << l.x2() << ", " << l.y2() << "), width " << w;
  return out.str();
}
}  // namespace

TEST(WideLine, FillsThePixelsQPainterFills) {
  const QSize size(60, 50);
  // Most directions appear both ways round, since swapping the ends may change which edge pixels
  // are taken. Coordinates of 60 and 50 lie on the far edges, one past the last column and row.
  // The last row of the table adds halves and a line of no length.
  const Case cases[] = {
      {{10, 10, 40, 10}, 2},         {{40, 10, 10, 10}, 2},     {{10, 10, 10, 40}, 2},
      {{10, 40, 10, 10}, 3},         {{10, 10, 40, 40}, 2},     {{40, 40, 10, 10}, 2},
      {{10, 40, 40, 10}, 2},         {{40, 10, 10, 40}, 2},     {{10, 10, 13, 11}, 2},
      {{10, 10, 11, 13}, 2},         {{20, 20, 21, 20}, 2},     {{20, 20, 20, 21}, 2},
      {{20, 20, 21, 21}, 2},         {{5, 30, 55, 31}, 2},      {{5, 30, 6, 45}, 2},
      {{10, 10, 40, 25}, 7},         {{0, 0, 60, 50}, 2},       {{0, 25, 60, 25}, 4},
      {{30, 0, 30, 50}, 4},          {{0, 1, 59, 0}, 2},        {{59, 49, 0, 48}, 3},
      {{0, 49, 60, 49}, 2},          {{1, 0, 0, 50}, 2},        {{12.25, 7.5, 33.75, 20.5}, 2.5},
      {{10.5, 10.5, 20.5, 10.5}, 2}, {{10.5, 10, 10.5, 20}, 2}, {{20, 20, 20, 20}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(Compare(size, c.line, c.width), "") << Name(c.line, c.width);
}

TEST(WideLine, RandomShortAndLongLinesMatchQPainter) {
  // Graph segments are a few pixels long; longer ones and the image's edges
  // are checked as well.
  const QSize size(48, 40);
  // A fixed seed gives the same lines on each run, so a reported failure can be repeated.
  std::mt19937 random(20261224);
  // The bounds are inclusive: x may be 48, the right edge itself, just past the last column 47.
  std::uniform_int_distribution<int> x(0, size.width()), y(0, size.height()), step(-6, 6);
  // Picked by i % 4, while i % 2 picks the kind of line: short lines (even i) get 2 or 4, long
  // ones (odd i) get 3 or 2.5.
  const double widths[] = {2, 3, 4, 2.5};
  int failures = 0;
  // Five failures end the loop, which keeps the log readable when the filler is wrong everywhere.
  for (int i = 0; i < 4000 && failures < 5; ++i) {
    QLineF line;
    if (i % 2) {
      line = QLineF(x(random), y(random), x(random), y(random));
    } else {
      const QPointF a(x(random), y(random));
      line = QLineF(a, a + QPointF(step(random), step(random)));
      // Only short lines are filtered: one that steps off the image is skipped, while one ending
      // on the edge is kept.
      if (!QRectF(0, 0, size.width(), size.height()).contains(line.p2())) continue;
    }
    const double w = widths[i % 4];
    const std::string diff = Compare(size, line, w);
    if (!diff.empty()) {
      ++failures;
      ADD_FAILURE() << Name(line, w) << ":" << diff;
    }
  }
}

TEST(WideLine, LinesReachingPastTheImageAreCutAsQPainterCutsThem) {
  const QSize size(48, 40);
  // Some of these lie wholly outside yet differ in outcome. The line from (-1, 0) to (0, -1) has a
  // half width of 2 and passes about 1.4 from the centre of the corner pixel, so it reaches the
  // image. The one at x = 49 with width 2 spans 48 to 50 and only touches the edge.
  const Case cases[] = {
      {{-10, 20, 60, 20}, 2},  {{24, -10, 24, 50}, 2},    {{-5, -5, 60, 50}, 2},
      {{-30, 10, 10, -30}, 2}, {{-100, 39, 100, 40}, 2},  {{47, -1000, 48, 1000}, 2},
      {{-1e6, 3, 1e6, 35}, 3}, {{10, 10, 100000, 10}, 2}, {{-20, -20, -1, -1}, 2},
      {{60, 50, 70, 60}, 2},   {{-1, 0, 0, -1}, 4},       {{49, 20, 49, 30}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(Compare(size, c.line, c.width), "") << Name(c.line, c.width);
  std::mt19937 random(1224);
  // Ends fall up to about 60 pixels outside on each side, so many lines cross the image without an
  // end in it.
  std::uniform_int_distribution<int> x(-60, 110), y(-50, 90);
  int failures = 0;
  for (int i = 0; i < 3000 && failures < 5; ++i) {
    const QLineF line(x(random), y(random), x(random), y(random));
    const double w = i % 3 ? 2 : 3;
    const std::string diff = Compare(size, line, w);
    if (!diff.empty()) {
      ++failures;
      ADD_FAILURE() << Name(line, w) << ":" << diff;
    }
  }
}

// The view's painter with a graph pen two pixels wide and with the hairline
// of the markers at zoom 1, aliased and antialiased, lines in and across the
// view: what QPainter alone draws.
TEST(WideLine, TheViewsPainterDrawsGraphsAsQPainterDoes) {
  TZoomMapping mapping;
  mapping.SetResolution(96, 96);
  mapping.SetViewSize(200, 150);
  mapping.SetZoom(1);
  mapping.SetOrigin({0, 0});
  std::vector<std::pair<TPoint, TPoint>> lines;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> x(-50, 600), y(-50, 450), step(-15, 15);
  for (int i = 0; i < 600; ++i) {
    const TPoint a{x(random), y(random)};
    lines.push_back(
        {a, i % 3 ? TPoint{a.x + step(random), a.y + step(random)} : TPoint{x(random), y(random)}});
  }
  const struct {
    int width;  // page units
    double pixels;
    bool antialiased;
  } pens[] = {{5, 2, false}, {0, 0, false}, {0, 0, true}};
  for (const auto& pen : pens) {
    SCOPED_TRACE(testing::Message() << "width " << pen.width << (pen.antialiased ? ", antialiased" : ""));
    QImage viewDrawn = Blank(200, 150);
    {
      QPainter p(&viewDrawn);
      TZoomPainter painter(p, mapping, pen.antialiased);
      for (const auto& [a, b] : lines) painter.Line({clBlue, pen.width, TPenStyle::Solid, TPenMode::Copy}, a, b);
    }
    QImage qtDrawn = Blank(200, 150);
    {
      QPainter p(&qtDrawn);
      p.setRenderHint(QPainter::Antialiasing, pen.antialiased);
      QPen q = FlatPen(pen.pixels);
      q.setColor(ToQColor(clBlue));
      p.setPen(q);
      const double half = pen.antialiased ? 0.5 : 0;
      const auto device = [&](TPoint t) {
        return QPointF(std::nearbyint(mapping.DeviceX(t.x)) + half, std::nearbyint(mapping.DeviceY(t.y)) + half);
      };
      for (const auto& [a, b] : lines) p.drawLine(device(a), device(b));
    }
    EXPECT_EQ(Differences(viewDrawn, qtDrawn), "");
  }
}

// Thin lines set straight in the image, against QPainter drawing each line
// on its own with a hairline and with a one-pixel pen, aliased and
// antialiased: every direction and slope from ends on and about the image,
// on whole pixels and on pixel centres (as the view draws antialiased
// lines), on a background already drawn on, opaque or not; long lines, where the steps add
// up, and lines reaching far past the image, which are cut first.
TEST(WideLine, ThinLinesMatchQPainter) {
  const QSize size(23, 17);
  std::vector<QLineF> lines;
  for (int ax = -2; ax <= size.width() + 2; ax += 7)
    for (int ay = -2; ay <= size.height() + 2; ay += 5)
      for (int bx = -2; bx <= size.width() + 2; ++bx)
        for (int by = -2; by <= size.height() + 2; ++by) lines.emplace_back(ax, ay, bx, by);
  std::mt19937 random(20270102);
  std::uniform_real_distribution<double> far(-300, 300), fraction(0, 1);
  for (int i = 0; i < 300; ++i) lines.emplace_back(far(random), far(random), far(random), far(random));
  for (int i = 0; i < 300; ++i)
    lines.emplace_back(fraction(random) * 25 - 1, fraction(random) * 19 - 1, fraction(random) * 25 - 1,
                       fraction(random) * 19 - 1);
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
    for (const bool antialiased : {false, true})
      for (const double width : {0.0, 1.0}) {
        QPen pen = FlatPen(width);
        pen.setCosmetic(width == 0);
        // An opaque background, or (premultiplied) one partly see-through,
        // as an image export with a clear background has.
        QImage background(size, format);
        for (int y = 0; y < size.height(); ++y)
          for (int x = 0; x < size.width(); ++x)
            background.setPixel(x, y, format == QImage::Format_RGB32
                                          ? qRgb(x * 9, y * 12, 200)
                                          : qPremultiply(qRgba(x * 9, y * 12, 200, (x * 37 + y * 11) % 256)));
        int failures = 0;
        for (const bool centred : {false, true})
          for (QLineF line : lines) {
            if (line.p1() == line.p2()) continue;
            if (centred) line.translate(0.5, 0.5);
            QImage byPainter = background, direct = background;
            {
              QPainter p(&byPainter);
              p.setRenderHint(QPainter::Antialiasing, antialiased);
              p.setPen(pen);
              p.drawLine(line);
            }
            ASSERT_TRUE(FillThinLine(PixelsOf(direct), line.x1(), line.y1(), line.x2(), line.y2(), Ink, antialiased));
            const std::string diff = Differences(direct, byPainter);
            if (!diff.empty() && failures++ < 5)
              ADD_FAILURE() << Name(line, width) << (antialiased ? ", antialiased" : "") << ", format " << format
                            << ":" << diff;
          }
      }
  // Long lines in a large image.
  QImage large = Blank(401, 301), largeByPainter = large;
  {
    QPainter p(&largeByPainter);
    p.setPen(FlatPen(0));
    std::uniform_int_distribution<int> x(-1, 402), y(-1, 302);
    for (int i = 0; i < 400; ++i) {
      const QLine line(x(random), y(random), x(random), y(random));
      if (line.p1() == line.p2()) continue;
      p.drawLine(line);
      EXPECT_TRUE(FillThinLine(PixelsOf(large), line.x1(), line.y1(), line.x2(), line.y2(), Ink, false));
    }
  }
  EXPECT_EQ(Differences(large, largeByPainter), "");
  // A line of no length is left to the painter.
  QImage image = Blank(size.width(), size.height());
  EXPECT_FALSE(FillThinLine(PixelsOf(image), 3, 3, 3, 3, Ink, false));
  EXPECT_FALSE(FillThinLine(PixelsOf(image), 3.5, 3.5, 3.5, 3.5, Ink, true));
  EXPECT_EQ(Differences(image, Blank(size.width(), size.height())), "");
}

// Level and upright lines inverted straight in the image, against QPainter's
// exclusive-or mode drawing the same line with a hairline and a one-pixel
// pen, on a background of many colours, also past the image's edges.
TEST(WideLine, StraightExclusiveOrLinesMatchQPainter) {
  const QSize size(40, 30);
  const QLine lines[] = {
      {5, 10, 30, 10}, {30, 10, 5, 10}, {8, 3, 8, 25},   {8, 25, 8, 3},     {0, 0, 39, 0},
      {0, 29, 39, 29}, {39, 0, 39, 29}, {-50, 12, 100, 12}, {17, -9, 17, 99}, {-5, 40, 60, 40},
      {45, 2, 45, 20}, {3, 7, 4, 7},    {3, 7, 3, 8},    {20, 5, 20, 5},
  };
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
    for (const double width : {0.0, 1.0})
      for (const QRgb color : {QRgb(0xFFFFFFFF), QRgb(0xFF808080)})
        for (const QLine& line : lines) {
          QImage background(size, format);
          for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) background.setPixel(x, y, qRgb(x * 6, y * 8, (x ^ y) * 5));
          QImage byPainter = background;
          {
            QPainter p(&byPainter);
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            QPen pen{QColor::fromRgb(color)};
            pen.setWidthF(width);
            pen.setCosmetic(width == 0);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(line);
          }
          QImage direct = background;
          const bool drawn = XorStraightLine(PixelsOf(direct), line.x1(), line.y1(), line.x2(), line.y2(), color);
          EXPECT_EQ(drawn, line.p1() != line.p2());
          if (drawn) {
            EXPECT_EQ(Differences(direct, byPainter), "")
                << Name(QLineF(line), width) << ", format " << format << ", colour " << std::hex << color;
          }
        }
  QImage image = Blank(10, 10);
  EXPECT_FALSE(XorStraightLine(PixelsOf(image), 1, 1, 5, 6, Ink));  // sloped: left to the painter
}
