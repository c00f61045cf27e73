// The view's drawing surface on a plain image: pen widths in page units,
// font heights, text alignment and upright glyphs.
#include <gtest/gtest.h>

#include <QImage>
#include <QPolygon>
#include <cmath>
#include <vector>
#include <QPainter>
#include <QPicture>
#include <QPen>
#include <string>

#include "model/Napis.h"
#include "qt/zoom/Uzoom.h"

namespace {
// A free surface over a white 400 × 300 image at 96 pixels per inch.
struct Surface {
  QImage image{400, 300, QImage::Format_RGB32};
  TZoomCanvas canvas;

  explicit Surface(double zoom, TPoint origin = {}) {
    image.fill(Qt::white);
    canvas.Mapping().SetResolution(96, 96);
    canvas.Mapping().SetViewSize(image.width(), image.height());
    canvas.Mapping().SetZoom(zoom);
    canvas.Mapping().SetOrigin(origin);
  }
  template <typename Draw>
  void Paint(Draw draw) {
    QPainter p(&image);
    canvas.Begin(p);
    draw(canvas);
    canvas.End();
  }
  bool Ink(int x, int y) const { return qGray(image.pixel(x, y)) < 128; }
  // The inked pixels of one row.
  int RowInk(int y) const {
    int n = 0;
    for (int x = 0; x < image.width(); ++x) n += Ink(x, y);
    return n;
  }
  QRect InkBounds() const {
    QRect r;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (Ink(x, y)) r |= QRect(x, y, 1, 1);
    return r;
  }
};
}  // namespace

TEST(ZoomCanvas, PenWidthsAreInPageUnitsAndZeroIsOnePixel) {
  const struct {
    double zoom;
    int width;  // page units
    int pixels;
  } rows[] = {
      {1, 0, 1}, {10, 0, 1}, {0.1, 0, 1},  // the thinnest line at every zoom
      {1, 5, 2},                           // 0.5 mm: 1.9 pixels
      {10, 5, 19},                         // grows with the zoom
      {0.1, 5, 1},                         // never thinner than a pixel
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("zoom " + std::to_string(r.zoom) + " width " + std::to_string(r.width));
    Surface s(r.zoom);
    const TZoomMapping& m = s.canvas.Mapping();
    const int x = m.VisibleWidth() / 2;
    s.Paint([&](TZoomCanvas& c) {
      c.Pen.Width = r.width;
      c.MoveTo(x, 0);
      c.LineTo(x, 32767);
    });
    EXPECT_EQ(s.RowInk(150), r.pixels);
  }
}

// Horizontal and vertical one-pixel lines are filled rather than stepped:
// they must cover exactly the pixels that the painter's own line covers, in
// either direction and where they leave the image.
TEST(ZoomCanvas, PixelsPerMmAreTheRoundedPixelsOfACentimetre) {
  // The centimetre from the page's origin as the mapping puts it on whole
  // pixels, not the exact scale: 37.8 pixels at 96 per inch are 38.
  const struct {
    const char* name;
    double dpiX, dpiY, zoom;
    int cmX, cmY;  // pixels of a centimetre across and up
  } rows[] = {
      {"96 pixels per inch at zoom 1", 96, 96, 1, 38, 38},
      {"zoom 0.25 on 96 pixels per inch", 96, 96, 0.25, 9, 9},
      {"127 pixels per inch: 5 per millimetre", 127, 127, 1, 50, 50},
      {"a denser height", 96, 192, 1, 38, 76},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    TZoomCanvas canvas;
    canvas.Mapping().SetResolution(r.dpiX, r.dpiY);
    canvas.Mapping().SetViewSize(400, 300);
    canvas.Mapping().SetZoom(r.zoom);
    long double x = 0, y = 0;
    ASSERT_TRUE(canvas.DevicePixelsPerMm(x, y));
    EXPECT_EQ(x, r.cmX / 10.0L);
    EXPECT_EQ(y, r.cmY / 10.0L);
  }
}

TEST(ZoomCanvas, StraightThinLinesCoverThePaintersPixels) {
  const struct {
    TPoint from, to;
  } lines[] = {
      {{100, 100}, {100, 500}}, {{100, 500}, {100, 100}},      // up, down
      {{50, 300}, {700, 300}},   {{700, 300}, {50, 300}},      // right, left
      {{200, -100}, {200, 2000}}, {{-300, 40}, {3000, 40}},    // beyond the image
      {{300, 0}, {300, 3}},     {{0, 2}, {1055, 2}},           // a pixel long; the last row
      {{1056, 0}, {1056, 791}},                                // the right edge
  };
  for (const int width : {0, 1}) {
    for (const auto& l : lines) {
      SCOPED_TRACE("width " + std::to_string(width) + " from (" + std::to_string(l.from.x) + ", " +
                   std::to_string(l.from.y) + ")");
      Surface fast(1);
      fast.Paint([&](TZoomCanvas& c) {
        c.Pen.Width = width;
        c.MoveTo(l.from.x, l.from.y);
        c.LineTo(l.to.x, l.to.y);
      });
      Surface plain(1);
      {
        QPainter p(&plain.image);
        QPen pen(Qt::black);
        pen.setWidth(width == 0 ? 0 : 1);
        pen.setCosmetic(width == 0);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        const TZoomMapping& m = plain.canvas.Mapping();
        const TPoint a = m.LogicalToDevice(l.from), b = m.LogicalToDevice(l.to);
        p.drawLine(a.x, a.y, b.x, b.y);
      }
      EXPECT_EQ(fast.image, plain.image);
      EXPECT_FALSE(fast.InkBounds().isEmpty());
    }
  }
}

// On a high-density image (two image pixels per view pixel) sloped lines
// and graphs run between the image's own pixels: the same pixels as lines
// drawn at those pixels on a plain image of the image's size, where whole
// view pixels would give steps two pixels high.
TEST(ZoomCanvas, SlopedLinesOnAHighDensityImageFollowItsPixels) {
  const std::vector<TPoint> shapes[] = {
      {{123, 457}, {987, 601}},                               // one line
      {{40, 30}, {51, 95}, {63, 31}, {400, 700}, {977, 689}},  // a graph with a spike
  };
  for (const auto& points : shapes) {
    SCOPED_TRACE(points.size());
    Surface dense(1);
    dense.image = QImage(800, 600, QImage::Format_RGB32);
    dense.image.setDevicePixelRatio(2);
    dense.image.fill(Qt::white);
    dense.Paint([&](TZoomCanvas& c) {
      c.Pen.Width = 0;
      if (points.size() == 2) {
        c.MoveTo(points[0].x, points[0].y);
        c.LineTo(points[1].x, points[1].y);
      } else {
        c.Polyline(points);
      }
    });
    QImage plain(800, 600, QImage::Format_RGB32);
    plain.fill(Qt::white);
    bool between = false;  // some point lies between two view pixels
    {
      QPainter p(&plain);
      p.setPen(QPen(Qt::black, 0));
      const TZoomMapping& m = dense.canvas.Mapping();
      QPolygonF device;
      for (const TPoint& q : points) {
        const QPoint d(static_cast<int>(std::nearbyint(m.DeviceX(q.x) * 2)),
                       static_cast<int>(std::nearbyint(m.DeviceY(q.y) * 2)));
        between = between || d.x() % 2 || d.y() % 2;
        device << QPointF(d);
      }
      p.drawPolyline(device);
    }
    ASSERT_TRUE(between);
    // The painter may end a line one pixel apart on the two paths; nothing
    // else may differ.
    int differing = 0;
    for (int y = 0; y < plain.height(); ++y)
      for (int x = 0; x < plain.width(); ++x) differing += dense.image.pixel(x, y) != plain.pixel(x, y);
    EXPECT_LE(differing, 2);
  }
}

// On a device that keeps drawing commands (a vector output), a hairline
// stays a line: scaled up it is still one pixel wide, not a filled column.
TEST(ZoomCanvas, HairlinesStayLinesOnVectorDevices) {
  QPicture picture;
  {
    QPainter p(&picture);
    TZoomCanvas canvas;
    canvas.Mapping().SetResolution(96, 96);
    canvas.Mapping().SetViewSize(400, 300);
    canvas.Begin(p);
    canvas.Pen.Width = 0;
    canvas.MoveTo(500, 100);
    canvas.LineTo(500, 700);
    canvas.End();
  }
  QImage image(4000, 3000, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.scale(10, 10);
    p.drawPicture(0, 0, picture);
  }
  int ink = 0;
  for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, 1500)) < 128;
  EXPECT_GE(ink, 1);
  EXPECT_LE(ink, 2);
}

TEST(ZoomCanvas, FontHeightFollowsSizeResolutionAndZoom) {
  TFont font;
  font.Name = "Arial CE";
  font.Size = 20;
  EXPECT_EQ(font.HeightUnits(), 27);  // 2.7 mm on paper at 96 pixels per inch
  const struct {
    double zoom;
    int pixels;
  } rows[] = {{1, 10}, {10, 103}, {0.1, 1}};  // 27 units over the stretched window: 27 × 300 / 79
  for (const auto& r : rows) {
    Surface s(r.zoom);
    EXPECT_EQ(TZoomPainter::ToQFont(font, s.canvas.Mapping()).pixelSize(), r.pixels) << r.zoom;
  }
}

TEST(ZoomCanvas, TextIsPlacedByItsAlignmentAndStaysUpright) {
  // The anchor at the middle of the image; zoom 10 makes the text large.
  const TPoint anchor{53, 40};
  const struct {
    unsigned align;
    bool leftOfAnchor, rightOfAnchor, aboveAnchor, belowAnchor;
  } rows[] = {
      {TA_LEFT | TA_TOP, false, true, false, true},
      {TA_CENTER | TA_TOP, true, true, false, true},
      {TA_RIGHT | TA_BASELINE, true, false, true, false},
      {TA_CENTER | TA_BASELINE, true, true, true, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.align);
    Surface s(10);
    const TPoint p = s.canvas.LogicalToDevice(anchor);
    s.Paint([&](TZoomCanvas& c) {
      c.Font.Name = "Arial CE";
      c.Font.Size = 8;
      c.Brush.Style = TBrushStyle::Clear;
      c.SetTextAlign(r.align);
      c.TextOut(anchor.x, anchor.y, "L");
    });
    const QRect ink = s.InkBounds();
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_EQ(ink.left() < p.x - 2, r.leftOfAnchor);
    EXPECT_EQ(ink.right() > p.x + 2, r.rightOfAnchor);
    EXPECT_EQ(ink.top() < p.y - 2, r.aboveAnchor);
    EXPECT_EQ(ink.bottom() > p.y + 2, r.belowAnchor);
    // An upright L: its foot is at the bottom, so the top right is empty.
    const QPoint topRight(ink.right() - 1, ink.top() + 1), bottomRight(ink.right() - 1, ink.bottom() - 1);
    EXPECT_FALSE(s.Ink(topRight.x(), topRight.y()));
    EXPECT_TRUE(s.Ink(bottomRight.x(), bottomRight.y()));
  }
}

TEST(ZoomCanvas, OpaqueTextFillsItsCellAndLettersOfTheCodePageShow) {
  Surface s(10);
  s.Paint([&](TZoomCanvas& c) {
    c.Brush = {clBlue, TBrushStyle::Solid};
    c.Font.Name = "Arial CE";
    c.Font.Size = 8;
    c.TextOut(10, 60, "Točke ščž");
  });
  const TPoint p = s.canvas.LogicalToDevice({10, 60});
  EXPECT_EQ(s.image.pixel(p.x + 1, p.y + 1), qRgb(0, 0, 255));  // the cell behind the text
  // The caron of the č shows above its c: every letter drawn, none replaced.
  Surface plain(10), without(10);
  for (auto* surface : {&plain, &without})
    surface->Paint([&](TZoomCanvas& c) {
      c.Font.Name = "Arial CE";
      c.Font.Size = 8;
      c.Brush.Style = TBrushStyle::Clear;
      c.TextOut(10, 60, surface == &plain ? "č" : "c");
    });
  EXPECT_LT(plain.InkBounds().top(), without.InkBounds().top());
}

// A turned text runs up from its point, its letters turned with it: the L's
// foot lies on the right, along the turned baseline.
TEST(ZoomCanvas, ATurnedTextRunsUpwardsFromItsPoint) {
  Surface s(10);
  const TPoint anchor{53, 20};
  const TPoint p = s.canvas.LogicalToDevice(anchor);
  s.Paint([&](TZoomCanvas& c) {
    c.Font.Name = "Arial CE";
    c.Font.Height = 40;
    c.Font.Escapement = 900;
    c.Brush.Style = TBrushStyle::Clear;
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    c.TextOut(anchor.x, anchor.y, "LLL");
  });
  const QRect ink = s.InkBounds();
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GT(ink.height(), 2 * ink.width());
  EXPECT_LE(ink.bottom(), p.y + 1);   // starts at the point, runs up
  EXPECT_LT(ink.right(), p.x + 2);    // the letters stand left of the baseline
  EXPECT_GT(ink.height(), 100);       // three letters of 4 mm at zoom 10
  // The last L ends in its foot, which lies along the baseline: the top of
  // the ink is inked on the baseline's side only.
  EXPECT_TRUE(s.Ink(ink.right() - 1, ink.top() + 1));
  EXPECT_FALSE(s.Ink(ink.left() + 1, ink.top() + 1));
}

// A label's white box is as wide as its text as the surface draws it.
TEST(ZoomCanvas, ALabelsBoxIsAsWideAsItsText) {
  for (const double zoom : {1.0, 2.0, 3.7}) {
    SCOPED_TRACE(zoom);
    Surface boxed(zoom), text(zoom);
    for (auto* s : {&boxed, &text}) {
      s->image.fill(qRgb(200, 200, 200));
      TNapis label(nullptr);
      label.SetX(20);
      label.SetY(40);
      label.SetNapis("Prosti pad");
      label.SetFontName("Arial CE");
      label.SetFontSize(30);
      label.SetProzorne(s == &text);
      s->Paint([&](TZoomCanvas& c) { label.Draw(c); });
    }
    // The white columns of the boxed label span its text's ink.
    int left = -1, right = -1;
    const int row = text.InkBounds().center().y();
    for (int x = 0; x < boxed.image.width(); ++x)
      if (boxed.image.pixel(x, row) != qRgb(200, 200, 200)) {
        if (left < 0) left = x;
        right = x;
      }
    const QRect ink = text.InkBounds();
    EXPECT_LE(left, ink.left());
    EXPECT_GE(right, ink.right());
    EXPECT_LE(ink.left() - left, 2 + zoom);
    EXPECT_LE(right - ink.right(), 2 + zoom);
  }
}
