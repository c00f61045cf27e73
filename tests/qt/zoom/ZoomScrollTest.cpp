// Scrolling the zoom view moves what is drawn and draws only what comes into
// view: the result is, pixel for pixel, the full drawing of the picture at
// the new place, at whole and fractional zooms, in both directions, with the
// grid, graphs, points, their line, the axes' numbers and labels (small and
// large, turned, boxed, with raised and lowered parts), aliased and
// antialiased.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Elementi.h"
#include "qt/PixelDifference.h"
#include "qt/zoom/Uzoom.h"

namespace {

std::unique_ptr<TSlika> Picture() {
  RegisterElementClasses();
  auto picture = std::make_unique<TSlika>(nullptr, nullptr);
  picture->Prostor()->SetSize(3000, 2000);
  picture->Prostor()->SetVezlaVidna(true);
  auto* ks = TKoordinatniS::Create(picture.get(), {1500, 1000});
  for (const char* formula : {"sin(x)*3", "x*x/4-2", "cos(x*2)+1", "1/x"}) {
    auto* f = TFunkcija::Create(picture.get(), ks);
    f->SetFunkcija(formula);
  }
  auto* set = TTocke::Create(picture.get(), ks);
  std::vector<TRealPoint> points;
  for (int i = 0; i < 200; ++i) points.push_back({-10 + i * 0.1, (i % 37) * 0.2 - 3});
  set->ReplacePoints(std::move(points));
  set->SetDrawRegresija(true);
  // Labels in sizes from small print to large titles, some turned, some in
  // a white box, spread so that the steps' strips cut through them.
  const struct {
    TRealPoint at;
    const char* text;
    int size;
    bool turned, boxed;
  } labels[] = {{{1150, 760}, "Hitrost v_0 = 12 m/s^2", 50, false, false},
                {{1210, 840}, "Naslov grafa", 120, false, true},
                {{1320, 700}, "t [s]", 35, true, false},
                {{1090, 905}, "x_{max} in W", 80, true, true},
                {{1400, 780}, "ščž ŠČŽ gjy", 64, false, false},
                {{1260, 650}, "a", 300, false, false}};
  for (const auto& l : labels) {
    auto* label = TNapis::Create(picture.get(), l.at);
    label->SetNapis(l.text);
    label->SetFontSize(l.size);
    label->SetZasukan(l.turned);
    label->SetProzorne(!l.boxed);
  }
  return picture;
}

struct View {
  QWidget window;
  TZoom* view = new TZoom(&window);
  explicit View(TSlika& picture, bool antialiased) {
    window.resize(700, 600);
    view->setGeometry(0, 0, 499, 392);
    view->SetScrollBars(nullptr, nullptr);
    view->SetPageSize(picture.Prostor()->Width(), picture.Prostor()->Height());
    view->SetAntialiasing(antialiased);
    view->OnPaint = [&picture](TZoom&, TZoomCanvas& c) {
      c.Pen.Color = clRed;
      picture.PaintAll(c, false);
    };
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QImage Shot() { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // What the window shows once its paints are done: the screen's own
  // pixels, not a new paint of the whole view.
  QImage Shown() {
    for (int i = 0; i < 3; ++i) QApplication::sendPostedEvents();
    return view->screen()
        ->grabWindow(window.winId())
        .toImage()
        .copy(view->geometry())
        .convertToFormat(QImage::Format_RGB32);
  }
};

// Shows `scrolled` at the origin, then scrolls it by the steps one after the
// other and compares it after each with `fresh` drawn anew at the same
// place; `between` runs before each step. Returns the number of pictures
// `scrolled` had drawn before the first step.
int ExpectFullDrawings(View& scrolled, View& fresh, TPoint origin, const std::vector<TPoint>& steps,
                       const std::function<void(size_t)>& between = {}) {
  scrolled.view->ZoomCanvas().SetOrigin(origin);
  (void)scrolled.Shot();
  const int renders = scrolled.view->PictureRenders();
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "step " << steps[i].x << ", " << steps[i].y);
    if (between) between(i);
    origin = {origin.x + steps[i].x, origin.y + steps[i].y};
    scrolled.view->ZoomCanvas().SetOrigin(origin);
    const QImage moved = scrolled.Shot();
    fresh.view->ZoomCanvas().SetOrigin(origin);
    fresh.view->Invalidate();
    EXPECT_EQ(FirstDifference(moved, fresh.Shot()), "");
  }
  return renders;
}

TEST(ZoomScroll, AScrolledViewIsTheFullDrawingOfTheNewPlace) {
  std::unique_ptr<TSlika> picture = Picture();
  auto* graph = picture->NextOfClass<TFunkcija>(nullptr);
  ASSERT_NE(graph, nullptr);
  const struct {
    double zoom;
    bool antialiased;
  } zooms[] = {{2, false}, {10, false}, {3.7, false}, {1.37, false}, {0.9, false},
                {2, true},  {5.55, true}, {10, true},  {1.37, true}, {3.7, true}};
  // Steps in page units, one after the other.
  const std::vector<TPoint> steps = {{1, 0},   {0, 1},    {-1, 0}, {0, -1}, {33, 0}, {-33, 0}, {0, 25},
                                     {0, -25}, {7, -13},  {-29, 41}, {150, 90}, {-150, -90}};
  for (const auto& z : zooms) {
    SCOPED_TRACE(testing::Message() << "zoom " << z.zoom << (z.antialiased ? ", antialiased" : ""));
    View scrolled(*picture, z.antialiased), fresh(*picture, z.antialiased);
    picture->SetView(scrolled.view);
    scrolled.view->ZoomTo(z.zoom);
    fresh.view->ZoomTo(z.zoom);
    // A change of the picture between steps: the next step shows it.
    const int renders = ExpectFullDrawings(scrolled, fresh, {1100, 700}, steps, [&](size_t i) {
      if (i == steps.size() / 2) graph->SetFunkcija(z.antialiased ? "x/2" : "2-x/3");
    });
    // Every step but the farthest and the one after the change moved the
    // picture instead of drawing it all.
    EXPECT_LE(scrolled.view->PictureRenders() - renders, 3);
    EXPECT_GE(scrolled.view->PictureScrolls(), 6);
    picture->SetView(nullptr);
  }
}

// A picture whose drawing pass is too large to keep between steps: each step
// then takes only what a drawing of the view would take, and still gives
// the full drawing's pixels, with wide and thin graphs, points, their line
// and labels of every kind.
TEST(ZoomScroll, APassTooLargeToKeepScrollsToTheFullDrawingToo) {
  std::unique_ptr<TSlika> picture = Picture();
  auto* ks = picture->NextOfClass<TKoordinatniS>(nullptr);
  auto* thin = TFunkcija::Create(picture.get(), ks);
  thin->SetFunkcija("sin(x*3)*4");
  thin->SetDebelina(0);
  auto* set = TTocke::Create(picture.get(), ks);
  std::vector<TRealPoint> points;
  for (int i = 0; i < 30000; ++i) points.push_back({-14 + i * 0.00093, ((i * 7) % 101) * 0.09 - 4.5});
  set->ReplacePoints(std::move(points));
  const struct {
    double zoom;
    bool antialiased;
  } zooms[] = {{3.7, false}, {3.7, true}, {10, false}, {10, true}};
  for (const auto& z : zooms) {
    SCOPED_TRACE(testing::Message() << "zoom " << z.zoom << (z.antialiased ? ", antialiased" : ""));
    View scrolled(*picture, z.antialiased), fresh(*picture, z.antialiased);
    for (TZoom* v : {scrolled.view, fresh.view}) v->ZoomTo(z.zoom);
    const int renders =
        ExpectFullDrawings(scrolled, fresh, {1100, 700}, {{0, 1}, {-1, 0}, {33, 0}, {0, -25}, {-29, 41}, {7, -13}});
    EXPECT_EQ(scrolled.view->PictureRenders(), renders);
  }
}

// The screen shows every pixel a scroll step drew again, also those beside
// the strip that came into view (where the view's edges cut a sloped line),
// once the step's paints are done.
TEST(ZoomScroll, TheScreenShowsWhatAScrollDrewAgain) {
  std::unique_ptr<TSlika> picture = Picture();
  for (const double zoom : {1.37, 3.7}) {
    SCOPED_TRACE(testing::Message() << "zoom " << zoom);
    View view(*picture, true);
    view.view->ZoomTo(zoom);
    TPoint origin{1100, 700};
    view.view->ZoomCanvas().SetOrigin(origin);
    (void)view.Shown();
    for (const TPoint step : {TPoint{0, 1}, TPoint{-1, 0}, TPoint{33, 0}, TPoint{0, -25}, TPoint{-29, 41}}) {
      SCOPED_TRACE(testing::Message() << "step " << step.x << ", " << step.y);
      origin = {origin.x + step.x, origin.y + step.y};
      view.view->ZoomCanvas().SetOrigin(origin);
      const QImage shown = view.Shown();
      EXPECT_EQ(FirstDifference(shown, view.Shot()), "");
    }
    EXPECT_GE(view.view->PictureScrolls(), 5);
  }
}

// A view of a picture, and the picture drawn on it as a paint draws it
// (cut to the view) and as a recording of the whole pass replays it (which
// leaves nothing out): "" when every pixel agrees, else the first that does
// not.
struct CutView {
  double zoom;
  TPoint origin;
  bool antialiased;
  QRect clip;
};

TZoomCanvas& MapView(TZoomCanvas& canvas, const CutView& v) {
  canvas.Mapping().SetResolution(96, 96);
  canvas.Mapping().SetViewSize(499, 392);
  canvas.Mapping().SetZoom(v.zoom);
  canvas.Mapping().SetOrigin(v.origin);
  canvas.Antialiasing = v.antialiased;
  return canvas;
}

std::string CutAgainstWhole(TSlika& picture, const CutView& v) {
  TZoomCanvas canvas;
  MapView(canvas, v);
  const auto paint = [&](QImage& image, const std::vector<TZoomMark>* replay) {
    image.fill(Qt::white);
    QPainter painter(&image);
    if (!v.clip.isNull()) painter.setClipRect(v.clip);
    canvas.Begin(painter);
    if (replay) {
      canvas.Replay(*replay);
    } else {
      int from = 0, to = 0;
      EXPECT_TRUE(canvas.VisiblePageX(from, to));
      EXPECT_TRUE(from > 0 || to < 3000) << from << " .. " << to;
      EXPECT_TRUE(canvas.VisiblePageY(from, to));
      picture.PaintAll(canvas, false);
    }
    canvas.End();
  };
  QImage cut(499, 392, QImage::Format_RGB32), whole(499, 392, QImage::Format_RGB32);
  paint(cut, nullptr);
  std::vector<TZoomMark> calls;
  canvas.BeginRecording(calls);
  int from = 0, to = 0;
  EXPECT_FALSE(canvas.VisiblePageX(from, to));
  EXPECT_FALSE(canvas.VisiblePageY(from, to));
  picture.PaintAll(canvas, false);
  canvas.EndRecording();
  paint(whole, &calls);
  return FirstDifference(cut, whole);
}

// A graph on a view takes only the samples whose lines can reach the view:
// the pixels are those of every sample's line. Thin and wide pens, dense
// sampling (every so many samples taken), coarse sampling whose lines cross
// the view from far above to far below, a reversed axis, graphs that leave
// and re-enter the y range, whole and fractional zooms, aliased and
// antialiased, views at the page's ends and in its middle, a clip.
TEST(ZoomScroll, AGraphCutToTheViewDrawsTheLinesOfAllItsSamples) {
  RegisterElementClasses();
  for (bool reversed : {false, true}) {
    TSlika picture(nullptr, nullptr);
    picture.Prostor()->SetSize(3000, 2000);
    auto* ks = TKoordinatniS::Create(&picture, {1500, 1000});
    ks->X()->SetObrnjena(reversed);
    const struct {
      const char* formula;
      int width;
      double perCm;
    } graphs[] = {{"sin(x*3)*4", 0, 20}, {"x*x/3-5", 40, 10}, {"cos(x*7)*6", 3, 5000},
                  {"x*x*x/20", 12, 50}, {"sqrt(abs(x))*3-4", 1, 200},    {"sin(x*40)*2+1", 90, 400},
                  {"sin(x*9)*7", 0, 3},  {"cos(x*13)*6", 6, 2}};
    for (const auto& g : graphs) {
      auto* f = TFunkcija::Create(&picture, ks);
      f->SetFunkcija(g.formula);
      f->SetDebelina(g.width);
      f->SetTockNaCm(g.perCm);
    }
    const CutView views[] = {{10, {1200, 800}, false, {}},      {10, {0, 0}, true, {}},
                             {3.7, {2500, 1200}, false, {}},    {5.55, {1400, 900}, true, {}},
                             {10, {1480, 950}, false, {37, 20, 90, 200}}, {1.37, {700, 300}, true, {}},
                             {0.5, {0, 0}, false, {}}};
    for (const auto& v : views) {
      SCOPED_TRACE(testing::Message() << (reversed ? "reversed, " : "") << "zoom " << v.zoom << " at "
                                      << v.origin.x << ", " << v.origin.y << (v.antialiased ? ", antialiased" : "")
                                      << (v.clip.isNull() ? "" : ", clipped"));
      EXPECT_EQ(CutAgainstWhole(picture, v), "");
    }
  }
}

// Markers of measured points on a view: only those that can reach it are
// drawn, and the pixels are those of every marker. Rows of markers cross
// each edge of the view (of its clip, where it has one) one page unit at a
// time, from wholly outside to wholly inside, for thin and wide pens, aliased
// and antialiased, at whole and fractional zooms, with reversed axes and at
// the page's corner, where markers beside the page are not drawn at all.
TEST(ZoomScroll, PointsCutToTheViewDrawEveryMarkerThatReachesIt) {
  RegisterElementClasses();
  const CutView views[] = {{10, {1200, 800}, false, {}},  {10, {1200, 800}, true, {}},
                           {3.7, {2500, 1200}, false, {}}, {5.55, {1400, 900}, true, {}},
                           {10, {1480, 950}, false, {37, 20, 90, 200}}, {1.37, {700, 300}, true, {}},
                           {4, {0, 0}, false, {}}};
  for (const int width : {0, 3, 12, 40}) {
    for (const auto& v : views) {
      const bool reversed = width == 3 || width == 40;
      SCOPED_TRACE(testing::Message() << "width " << width << ", zoom " << v.zoom << " at " << v.origin.x << ", "
                                      << v.origin.y << (v.antialiased ? ", antialiased" : "")
                                      << (v.clip.isNull() ? "" : ", clipped") << (reversed ? ", reversed" : ""));
      TSlika picture(nullptr, nullptr);
      picture.Prostor()->SetSize(3000, 2000);
      auto* ks = TKoordinatniS::Create(&picture, {1500, 1000});
      ks->X()->SetObrnjena(reversed);
      ks->Y()->SetObrnjena(reversed);
      auto* set = TTocke::Create(&picture, ks);
      set->SetDebelina(width);
      set->SetBarva(clBlue);
      // The page box the view (or its clip) shows.
      TZoomCanvas canvas;
      const TZoomMapping& m = MapView(canvas, v).Mapping();
      const QRect shown = v.clip.isNull() ? QRect(0, 0, 499, 392) : v.clip;
      const TPoint low = m.DeviceToLogical({shown.left(), shown.bottom() + 1});
      const TPoint high = m.DeviceToLogical({shown.right() + 1, shown.top()});
      // A row of markers along each edge, each a unit farther in than the
      // last, from beyond the reach of marker and pen to inside.
      const int reach = TTocke::kMarkerReach + width + 8;
      const int spacing = 2 * TTocke::kMarkerReach + 2 * width + 3;
      std::vector<TRealPoint> points;
      const auto add = [&](int x, int y) {
        TRealPoint p{static_cast<double>(x), static_cast<double>(y)};
        ks->PageToWorld(p);
        points.push_back(p);
      };
      for (int d = -reach, i = 0; d <= 2; ++d, ++i) {
        const int alongX = low.x + (i * spacing) % std::max(1, high.x - low.x);
        const int alongY = low.y + (i * spacing) % std::max(1, high.y - low.y);
        add(low.x + d, alongY);
        add(high.x - d, alongY);
        add(alongX, low.y + d);
        add(alongX, high.y - d);
      }
      set->ReplacePoints(std::move(points));
      EXPECT_EQ(CutAgainstWhole(picture, v), "");
    }
  }
}

}  // namespace
