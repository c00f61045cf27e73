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
constexpr QRgb Ink = 0xFF102030;

QImage Blank(int w, int h, QImage::Format format = QImage::Format_RGB32) {
  QImage image(w, h, format);
  image.fill(Paper);
  return image;
}

TPixels PixelsOf(QImage& image) {
  return {reinterpret_cast<std::uint32_t*>(image.bits()), static_cast<int>(image.bytesPerLine() / 4),
          image.width(), image.height()};
}

QPen FlatPen(double width) {
  QPen pen{QColor::fromRgb(Ink)};
  pen.setWidthF(width);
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
  std::mt19937 random(20261224);
  std::uniform_int_distribution<int> x(0, size.width()), y(0, size.height()), step(-6, 6);
  const double widths[] = {2, 3, 4, 2.5};
  int failures = 0;
  for (int i = 0; i < 4000 && failures < 5; ++i) {
    QLineF line;
    if (i % 2) {
      line = QLineF(x(random), y(random), x(random), y(random));
    } else {
      const QPointF a(x(random), y(random));
      line = QLineF(a, a + QPointF(step(random), step(random)));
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
  const Case cases[] = {
      {{-10, 20, 60, 20}, 2},  {{24, -10, 24, 50}, 2},    {{-5, -5, 60, 50}, 2},
      {{-30, 10, 10, -30}, 2}, {{-100, 39, 100, 40}, 2},  {{47, -1000, 48, 1000}, 2},
      {{-1e6, 3, 1e6, 35}, 3}, {{10, 10, 100000, 10}, 2}, {{-20, -20, -1, -1}, 2},
      {{60, 50, 70, 60}, 2},   {{-1, 0, 0, -1}, 4},       {{49, 20, 49, 30}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(Compare(size, c.line, c.width), "") << Name(c.line, c.width);
  std::mt19937 random(1224);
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

// The view's painter with a graph pen two pixels wide at zoom 1, lines in
// and across the view: what QPainter alone draws.
TEST(WideLine, TheViewsPainterDrawsGraphsAsQPainterDoes) {
  TZoomMapping mapping;
  mapping.SetResolution(96, 96);
  mapping.SetViewSize(200, 150);
  mapping.SetZoom(1);
  mapping.SetOrigin({0, 0});
  const TPen pen{clBlue, 5, TPenStyle::Solid, TPenMode::Copy};  // 0.5 mm: 2 pixels
  std::vector<std::pair<TPoint, TPoint>> lines;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> x(-50, 600), y(-50, 450), step(-15, 15);
  for (int i = 0; i < 600; ++i) {
    const TPoint a{x(random), y(random)};
    lines.push_back(
        {a, i % 3 ? TPoint{a.x + step(random), a.y + step(random)} : TPoint{x(random), y(random)}});
  }
  QImage viewDrawn = Blank(200, 150);
  {
    QPainter p(&viewDrawn);
    TZoomPainter painter(p, mapping, false);
    for (const auto& [a, b] : lines) painter.Line(pen, a, b);
  }
  QImage qtDrawn = Blank(200, 150);
  {
    QPainter p(&qtDrawn);
    QPen q = FlatPen(2);
    q.setColor(ToQColor(clBlue));
    p.setPen(q);
    const auto device = [&](TPoint t) {
      return QPoint(static_cast<int>(std::nearbyint(mapping.DeviceX(t.x))),
                    static_cast<int>(std::nearbyint(mapping.DeviceY(t.y))));
    };
    for (const auto& [a, b] : lines) p.drawLine(device(a), device(b));
  }
  EXPECT_EQ(Differences(viewDrawn, qtDrawn), "");
}

// Thin aliased lines set straight in the image, against QPainter drawing
// each line on its own with a hairline and with a one-pixel pen: every
// direction and slope from every end within a pixel of the image, a
// background already drawn on, and ends farther out left to the painter.
TEST(WideLine, ThinLinesMatchQPainter) {
  const QSize size(23, 17);
  std::vector<QLine> lines;
  for (int ax = -1; ax <= size.width() + 1; ax += 4)
    for (int ay = -1; ay <= size.height() + 1; ay += 3)
      for (int bx = -1; bx <= size.width() + 1; ++bx)
        for (int by = -1; by <= size.height() + 1; ++by) lines.emplace_back(ax, ay, bx, by);
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
    for (const double width : {0.0, 1.0}) {
      QPen pen = FlatPen(width);
      pen.setCosmetic(width == 0);
      QImage background(size, format);
      for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) background.setPixel(x, y, qRgb(x * 9, y * 12, 200));
      int failures = 0;
      for (const QLine& line : lines) {
        if (line.p1() == line.p2()) continue;
        QImage byPainter = background, direct = background;
        {
          QPainter p(&byPainter);
          p.setPen(pen);
          p.drawLine(line);
        }
        ASSERT_TRUE(FillThinLine(PixelsOf(direct), line.x1(), line.y1(), line.x2(), line.y2(), Ink));
        const std::string diff = Differences(direct, byPainter);
        if (!diff.empty() && failures++ < 5)
          ADD_FAILURE() << Name(QLineF(line), width) << ", format " << format << ":" << diff;
      }
    }
  // Long lines, where the fixed-point steps add up.
  QImage large = Blank(401, 301), largeByPainter = large;
  std::mt19937 random(20270102);
  std::uniform_int_distribution<int> x(-1, 402), y(-1, 302);
  {
    QPainter p(&largeByPainter);
    p.setPen(FlatPen(0));
    for (int i = 0; i < 400; ++i) {
      const QLine line(x(random), y(random), x(random), y(random));
      if (line.p1() == line.p2()) continue;
      p.drawLine(line);
      EXPECT_TRUE(FillThinLine(PixelsOf(large), line.x1(), line.y1(), line.x2(), line.y2(), Ink));
    }
  }
  EXPECT_EQ(Differences(large, largeByPainter), "");

  QImage image = Blank(size.width(), size.height());
  const QImage blank = image;
  for (const QLine& line : {QLine(3, 3, 3, 3), QLine(-2, 5, 10, 8), QLine(4, 4, 25, 9), QLine(5, -2, 9, 9),
                            QLine(5, 5, 9, 19), QLine(-100, -100, 100, 100)}) {
    EXPECT_FALSE(FillThinLine(PixelsOf(image), line.x1(), line.y1(), line.x2(), line.y2(), Ink))
        << Name(QLineF(line), 0);
  }
  EXPECT_EQ(Differences(image, blank), "");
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
