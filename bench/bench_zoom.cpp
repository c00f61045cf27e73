// The zoom view on the offscreen platform: a full repaint of a 300 × 200 mm
// page with the grid on, one coordinate system and 20 functions in a
// 1600 × 1000 view with the window's scroll bars, at fit-page and at
// 1000 %, with and without antialiasing; and one frame of a drag (a mouse move whose handler moves an
// exclusive-or cross through the overlay, and the paint that follows); the
// same repaints and drag frame over a large picture of 1000 graphs and
// 100 000 points.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BusyPicture.h"
#include "platform/Messages.h"
#include "qt/Fonts.h"
#include "qt/zoom/Uzoom.h"
#include "qt/zoom/ViewScrollBar.h"

namespace {
// Counts the paint events of the widget it watches.
class TPaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

struct Window {
  QWidget form;
  TZoom* view = new TZoom(&form);
  QScrollBar* hsb = new TViewScrollBar(Qt::Horizontal, &form);
  QScrollBar* vsb = new TViewScrollBar(Qt::Vertical, &form);
  std::unique_ptr<TSlika> picture;

  explicit Window(std::unique_ptr<TSlika> shown = BusyPicture(3000, 2000, 0)) : picture(std::move(shown)) {
    form.resize(1700, 1100);
    view->SetScrollBars(hsb, vsb);
    view->setGeometry(0, 0, 1600, 1000);
    picture->SetView(view);
    view->OnPaint = [this](TZoom&, TZoomCanvas& c) { picture->PaintAll(c, false); };
    form.show();
    QApplication::processEvents();
  }
  ~Window() { picture->SetView(nullptr); }
};

// Full repaints of the window's picture at fit-page (range 0 = 0) or at
// 1000 % over the middle of the page (range 0 = 1) or another place.
void RepaintLoop(benchmark::State& state, Window& w, TPoint at = {1200, 800}) {
  const double zoom = state.range(0) ? 10 : 0;
  w.view->ZoomTo(zoom);
  if (zoom) w.view->ZoomCanvas().SetOrigin(at);
  w.view->repaint();
  for (auto _ : state) {
    w.view->Invalidate();
    w.view->repaint();
  }
}

void BM_FullRepaint(benchmark::State& state) {
  Window w;
  w.view->SetAntialiasing(state.range(1) != 0);
  RepaintLoop(state, w);
  state.SetLabel(std::string(state.range(0) ? "1000 %" : "fit-page") + (state.range(1) ? ", antialiased" : ""));
}
BENCHMARK(BM_FullRepaint)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// One scroll step (the vertical bar's arrow, a twentieth of the view), down
// and up in turn, at the zoom range 0 gives in hundreds of per cent: the view
// moves what it shows and draws only the part that comes into view. Its
// reference is a full repaint at the same zoom and place (range 1 = 1).
// Returns whether a step drew the whole picture.
bool ScrollLoop(benchmark::State& state, Window& w) {
  const double zoom = static_cast<double>(state.range(0));
  const bool full = state.range(1) != 0;
  w.view->ZoomTo(zoom);
  w.view->ZoomCanvas().SetOrigin({1000, 600});
  w.view->repaint();
  const int step = w.vsb->singleStep();
  int sign = 1;
  const int renders = w.view->PictureRenders();
  for (auto _ : state) {
    if (full) {
      w.view->Invalidate();
    } else {
      w.vsb->setValue(w.vsb->value() + sign * step);
      sign = -sign;
    }
    // The paint of what the change left to paint, as the event loop runs it.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }
  state.SetLabel(std::to_string(static_cast<int>(zoom * 100)) + (full ? " %, full repaint" : " %, scroll step"));
  return !full && w.view->PictureRenders() != renders;
}

// On the busy page a step never draws the whole picture.
void BM_ScrollStep(benchmark::State& state) {
  Window w;
  if (ScrollLoop(state, w)) state.SkipWithError("a scroll step drew the whole picture");
}
BENCHMARK(BM_ScrollStep)->ArgsProduct({{2, 10}, {0, 1}})->Unit(benchmark::kMillisecond);

// The drawing pass alone on a canvas that draws nothing, with the view's
// mapping at fit-page: what the repaint spends outside the painter.
class TNullCanvas : public TCanvas {
 public:
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void Polyline(const std::vector<TPoint>&) override {}
  void Rectangle(int, int, int, int) override {}
  void TextOut(int, int, const std::string&) override {}
};

void BM_DrawingPassOnly(benchmark::State& state) {
  Window w;
  w.view->ZoomTo(0);
  TNullCanvas canvas;
  for (auto _ : state) w.picture->PaintAll(canvas, false);
}
BENCHMARK(BM_DrawingPassOnly)->Unit(benchmark::kMillisecond);

// The drag image of an origin hot spot: a horizontal and a vertical line
// over the whole page, drawn twice to move it (new place, then the old).
void Cross(TCanvas& c, TPoint p) {
  c.MoveTo(0, p.y);
  c.LineTo(32767, p.y);
  c.MoveTo(p.x, 0);
  c.LineTo(p.x, 32767);
}

void DragFrames(benchmark::State& state, Window& w) {
  w.view->ZoomTo(0);
  w.view->repaint();
  bool drawn = false;
  TPoint drawnAt;
  w.view->OnDragOver = [&](TZoom& v, int x, int y, TZoom::TDragState, bool& accept) {
    accept = true;
    TCanvas& c = *v.Canvas();
    const TPen saved = c.Pen;
    c.Pen = {clWhite, 0, TPenStyle::Solid, TPenMode::Xor};
    const TPoint p = v.DeviceToLogical({x, y});
    Cross(c, p);
    if (drawn) Cross(c, drawnAt);
    drawn = true;
    drawnAt = p;
    c.Pen = saved;
  };
  w.view->SetDragMode(TZoom::TDragMode::Automatic);
  auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs) {
    QMouseEvent e(type, QPointF(p), w.view->mapToGlobal(QPointF(p)), b, bs, {});
    QApplication::sendEvent(w.view, &e);
  };
  send(QEvent::MouseButtonPress, {400, 300}, Qt::LeftButton, Qt::LeftButton);
  QApplication::processEvents();
  const int renders = w.view->PictureRenders();
  TPaintCounter counter;
  w.view->installEventFilter(&counter);
  int x = 400;
  for (auto _ : state) {
    x = x == 400 ? 401 : 400;
    send(QEvent::MouseMove, {x, 300}, Qt::NoButton, Qt::LeftButton);
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }
  send(QEvent::MouseButtonRelease, {x, 300}, Qt::LeftButton, Qt::NoButton);
  w.view->removeEventFilter(&counter);
  state.counters["paints/frame"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
  if (w.view->PictureRenders() != renders) state.SkipWithError("the drag drew the picture again");
}
void BM_DragFrame(benchmark::State& state) {
  Window w;
  DragFrames(state, w);
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

// A large picture: the same page with 1000 graphs over the whole X axis and
// 100 point sets of 1000 points each, 100 000 points in all, spread over the
// axes. Names are given by hand: a class's own run out at 200.
std::unique_ptr<TSlika> LargePicture() {
  auto picture = BusyPicture(3000, 2000, 0);
  auto* ks = picture->NextOfClass<TKoordinatniS>(nullptr);
  for (int i = 0; i < 1000; ++i) {
    auto* f = TFunkcija::Create(picture.get(), ks);
    f->SetName("g" + std::to_string(i));
    f->SetFunkcija("sin(x*" + std::to_string(i % 40 + 1) + "/8)*" + std::to_string(i % 4 + 1));
    RequireDrawable(*f);
  }
  const double x0 = ks->XMin(), dx = (ks->XMax() - ks->XMin()) / 1000;
  const double y0 = ks->YMin(), dy = (ks->YMax() - ks->YMin()) / 200;
  for (int s = 0; s < 100; ++s) {
    auto* set = TTocke::Create(picture.get(), ks);
    set->SetName("t" + std::to_string(s));
    std::vector<TRealPoint> points;
    points.reserve(1000);
    for (int i = 0; i < 1000; ++i) points.push_back({x0 + i * dx, y0 + ((i * 7 + s * 13) % 197) * dy});
    set->ReplacePoints(std::move(points));
  }
  return picture;
}

// The view's canvas counting the lines that reach the view as it draws
// them, and the pixels they cover there (the length of each line inside the
// view, and its caps, times its pen's width): the measures of what is
// visible.
class TReachCounter : public TZoomCanvas {
 public:
  long lines = 0;
  double ink = 0;
  void MoveTo(int x, int y) override {
    at_ = {x, y};
    TZoomCanvas::MoveTo(x, y);
  }
  void LineTo(int x, int y) override {
    Count(at_, {x, y});
    at_ = {x, y};
    TZoomCanvas::LineTo(x, y);
  }
  void Polyline(const std::vector<TPoint>& points) override {
    for (size_t i = 1; i < points.size(); ++i) Count(points[i - 1], points[i]);
    TZoomCanvas::Polyline(points);
  }

 private:
  void Count(TPoint a, TPoint b) {
    const TZoomMapping& m = Mapping();
    const int x1 = m.PixelX(a.x), x2 = m.PixelX(b.x), y1 = m.PixelY(a.y), y2 = m.PixelY(b.y);
    if (std::max(x1, x2) >= 0 && std::min(x1, x2) < m.ViewWidth() && std::max(y1, y2) >= 0 &&
        std::min(y1, y2) < m.ViewHeight()) {
      ++lines;
      const double width = std::max(1.0, Pen.Width * UnitPixelsX() * Zoom());
      ink += (LengthInside(x1, y1, x2, y2, m.ViewWidth(), m.ViewHeight()) + width) * width;
    }
  }
  // The length of the line from (x1, y1) to (x2, y2) inside a view of w × h
  // pixels.
  static double LengthInside(double x1, double y1, double x2, double y2, int w, int h) {
    double from = 0, to = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const auto cut = [&](double p, double q) {
      if (p == 0) return q >= 0;
      const double t = q / p;
      if (p < 0)
        from = std::max(from, t);
      else
        to = std::min(to, t);
      return from <= to;
    };
    if (!cut(-dx, x1) || !cut(dx, w - x1) || !cut(-dy, y1) || !cut(dy, h - y1)) return 0;
    return (to - from) * std::hypot(dx, dy);
  }
  TPoint at_;
};

struct TVisible {
  long lines;
  double ink;
};

// What of the window's picture reaches its view as it stands.
TVisible Visible(Window& w) {
  TReachCounter counter;
  counter.Mapping() = w.view->ZoomCanvas().Mapping();
  QImage image(counter.Mapping().ViewWidth(), counter.Mapping().ViewHeight(), QImage::Format_RGB32);
  QPainter painter(&image);
  counter.Begin(painter);
  w.picture->PaintAll(counter, false);
  counter.End();
  return {counter.lines, counter.ink};
}

// The counters of what a repaint drew: the visible lines and pixels, and
// the time for each.
void CountVisible(benchmark::State& state, Window& w) {
  const TVisible visible = Visible(w);
  const auto per = [](double n) {
    return benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  };
  state.counters["lines"] = static_cast<double>(visible.lines);
  state.counters["per line"] = per(static_cast<double>(visible.lines));
  state.counters["pixels"] = visible.ink;
  state.counters["per pixel"] = per(visible.ink);
}

// A full repaint of the large picture, at fit-page, at 1000 % over its
// busiest part (the graphs cross it) and at 1000 % over the page's corner
// (the grid and some points); and the same page with the grid alone, the
// fixed part, at 1000 %; antialiased at fit-page (range 2 = 1), as an
// image export draws. A repaint linear in what is visible costs the fixed part
// and a time for each visible line, whatever the picture holds beside the
// view (counters: the visible lines and the time per line).
void BM_LargeRepaint(benchmark::State& state) {
  const bool page = state.range(1) == 2;
  Window w(page ? BusyPicture(3000, 2000, 0) : LargePicture());
  if (page) {
    while (auto* f = w.picture->NextOfClass<TFunkcija>(nullptr)) w.picture->DeleteElement(f);
  }
  const TPoint corner{0, 0};
  w.view->SetAntialiasing(state.range(2) != 0);
  RepaintLoop(state, w, state.range(1) == 1 ? corner : TPoint{1200, 800});
  CountVisible(state, w);
  static const char* const places[] = {"", ", corner", ", grid alone"};
  state.SetLabel(std::string(state.range(0) ? "1000 %" : "fit-page") + places[state.range(1)] +
                 (state.range(2) ? ", antialiased" : ""));
}
BENCHMARK(BM_LargeRepaint)
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({1, 1, 0})
    ->Args({1, 2, 0})
    ->Args({0, 0, 1})
    ->Unit(benchmark::kMillisecond);

// One scroll step over the large picture, whose drawing pass is too long to
// keep between steps, against a full repaint at the same place.
void BM_LargeScrollStep(benchmark::State& state) {
  Window w(LargePicture());
  ScrollLoop(state, w);
}
BENCHMARK(BM_LargeScrollStep)->ArgsProduct({{2, 10}, {0, 1}})->Unit(benchmark::kMillisecond);

// One drag frame over the large picture at fit-page.
void BM_LargeDragFrame(benchmark::State& state) {
  Window w(LargePicture());
  DragFrames(state, w);
}
BENCHMARK(BM_LargeDragFrame)->Unit(benchmark::kMicrosecond);

// Full repaints of the large picture at 1000 % at places down the page
// (range 0 gives the page's height in the view's top left corner, in
// 0.1 mm), from its edge, where the grid and a few points are visible, to
// its middle, where the graphs crowd. A repaint linear in what is visible
// costs a fixed part and the same time for each visible pixel wherever the
// view is.
void BM_LargeRepaintDownThePage(benchmark::State& state) {
  Window w(LargePicture());
  RepaintLoop(state, w, {1000, static_cast<int>(state.range(1))});
  CountVisible(state, w);
}
BENCHMARK(BM_LargeRepaintDownThePage)
    ->ArgsProduct({{1}, {0, 400, 700, 1000, 1300, 1600}})
    ->Unit(benchmark::kMillisecond);
}  // namespace
