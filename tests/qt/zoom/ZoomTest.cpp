// The zoom view on the offscreen platform: zoom steps and the scroll bars
// that follow them, point selection, the background rule, the overlay and
// the messages of a drawing pass.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "model/Elementi.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "qt/zoom/Uzoom.h"

namespace {
// A form with the view at (0, 0) and the two bars it is given; the bars are
// in no layout, so the view places them beside itself.
struct Form {
  QWidget window;
  TZoom* view = new TZoom(&window);
  QScrollBar* hsb = new QScrollBar(Qt::Horizontal, &window);
  QScrollBar* vsb = new QScrollBar(Qt::Vertical, &window);

  explicit Form(QSize viewSize = {499, 392}) {
    window.resize(1200, 900);
    view->SetScrollBars(hsb, vsb);
    view->setGeometry(QRect(QPoint(0, 0), viewSize));
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
};

void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = {}) {
  QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, mods);
  QApplication::sendEvent(w, &e);
}

void Release(QWidget* w, QPoint pos, Qt::MouseButton button) {
  SendMouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

QImage Shot(TZoom& view) { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The number of pixels in which two shots differ (-1 for another size).
int Differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// A cross from the left to the right edge and from the bottom to the top,
// in exclusive-or, as a drag image is drawn.
void XorCross(TZoom& view, TPoint p) {
  TCanvas& c = *view.Canvas();
  const TPen saved = c.Pen;
  c.Pen = {clWhite, 0, TPenStyle::Solid, TPenMode::Xor};
  c.MoveTo(0, p.y);
  c.LineTo(32767, p.y);
  c.MoveTo(p.x, 0);
  c.LineTo(p.x, 32767);
  c.Pen = saved;
}

// The page white on the view's colour.
void PaintPage(TZoom& view, TZoomCanvas& c) {
  c.Brush.Color = clWhite;
  c.Pen.Style = TPenStyle::Clear;
  c.Rectangle(0, 0, view.PageWidth(), view.PageHeight());
  c.Pen.Style = TPenStyle::Solid;
}

// A 100 × 100 mm page at zoom 1, drawn white.
void ShowPage(TZoom& view) {
  view.SetPageSize(1000, 1000);
  view.ZoomTo(1);
  view.OnPaint = PaintPage;
  view.Invalidate();
}
}  // namespace

TEST(ZoomView, FitAndZoomStepsDriveTheScrollBars) {
  Form form;
  TZoom& view = *form.view;
  view.OnPaint = PaintPage;
  view.SetPageSize(1000, 1000);
  view.ZoomTo(0);
  EXPECT_NEAR(view.GetZoom(), 1.0362, 5e-5);
  EXPECT_EQ(view.ZoomCanvas().Origin(), (TPoint{0, 0}));
  EXPECT_EQ(view.ZoomCanvas().WindowRect(), (TZoomRect{0, 1000, 1274, 0}));
  EXPECT_FALSE(form.hsb->isEnabled());
  EXPECT_FALSE(form.vsb->isEnabled());

  view.ZoomTo(2);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.hsb->isEnabled() && form.vsb->isEnabled(); }));
  EXPECT_EQ(form.hsb->maximum(), 340);
  EXPECT_EQ(form.hsb->pageStep(), 660);
  EXPECT_EQ(form.vsb->maximum(), 482);
  EXPECT_EQ(form.vsb->pageStep(), 518);
  EXPECT_EQ(form.vsb->value(), 482);  // origin y 0: the page's bottom

  form.hsb->setValue(100);  // dragging the thumb scrolls at once
  EXPECT_EQ(view.ZoomCanvas().Origin(), (TPoint{100, 0}));
  form.vsb->setValue(0);
  EXPECT_EQ(view.ZoomCanvas().Origin(), (TPoint{100, 482}));
  EXPECT_EQ(view.ZoomCanvas().WindowRect().top, 1000);  // top of the page at the top

  // Zoom values: the magnitude, at most 1000; the same value repaints nothing.
  view.ZoomTo(-2);
  EXPECT_EQ(view.GetZoom(), 2);
  view.repaint();
  const int renders = view.PictureRenders();
  view.ZoomTo(2);
  view.repaint();
  EXPECT_EQ(view.PictureRenders(), renders);
  view.ZoomTo(5000);
  EXPECT_EQ(view.GetZoom(), 1000);
}

void Wheel(TZoom& view, QPoint at, QPoint angle, Qt::KeyboardModifiers mods = {}) {
  QWheelEvent e(QPointF(at), view.mapToGlobal(QPointF(at)), QPoint(), angle, Qt::NoButton, mods,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(&view, &e);
}

// The wheel scrolls by a few of the bars' small steps, a twentieth of the
// view each; Shift turns it sideways; Ctrl zooms about the pointer, as does
// a pinch. A click in a bar's empty part moves by the visible size.
TEST(ZoomView, WheelScrollsAndZoomsAboutThePointer) {
  Form form;
  TZoom& view = *form.view;
  view.OnPaint = PaintPage;
  view.SetPageSize(3000, 3000);
  view.ZoomTo(2);
  view.ZoomCanvas().SetOrigin({1000, 1000});
  const int visW = view.ZoomCanvas().Mapping().VisibleWidth(), visH = view.ZoomCanvas().Mapping().VisibleHeight();
  ASSERT_EQ(visW, 660);
  ASSERT_EQ(visH, 518);
  EXPECT_EQ(form.hsb->singleStep(), visW / 20);
  EXPECT_EQ(form.vsb->singleStep(), visH / 20);
  EXPECT_EQ(form.hsb->pageStep(), visW);
  EXPECT_EQ(form.vsb->pageStep(), visH);
  const int lines = QApplication::wheelScrollLines();

  const QPoint at(200, 150);
  const struct {
    const char* name;
    QPoint angle;
    Qt::KeyboardModifiers mods;
    TPoint move;  // of the origin, in page units
  } rows[] = {
      {"away", {0, 120}, {}, {0, lines * (visH / 20)}},
      {"towards", {0, -120}, {}, {0, -lines * (visH / 20)}},
      {"two notches", {0, -240}, {}, {0, -2 * lines * (visH / 20)}},
      {"half a notch", {0, 60}, {}, {0, 0}},
      {"the other half", {0, 60}, {}, {0, lines * (visH / 20)}},
      {"Shift away", {0, 120}, Qt::ShiftModifier, {-lines * (visW / 20), 0}},
      {"Shift towards", {0, -120}, Qt::ShiftModifier, {lines * (visW / 20), 0}},
      {"sideways wheel", {-120, 0}, {}, {lines * (visW / 20), 0}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const TPoint before = view.ZoomCanvas().Origin();
    Wheel(view, at, r.angle, r.mods);
    const TPoint after = view.ZoomCanvas().Origin();
    EXPECT_EQ(after.x - before.x, r.move.x);
    EXPECT_EQ(after.y - before.y, r.move.y);
    EXPECT_EQ(view.GetZoom(), 2);
  }
  // Not beyond the page's edges.
  for (int i = 0; i < 40; ++i) Wheel(view, at, {0, 120});
  EXPECT_EQ(view.ZoomCanvas().Origin().y, 3000 - visH);
  EXPECT_EQ(form.vsb->value(), 0);

  // Ctrl: zoom in and out about the pointer; the page point under it stays.
  std::vector<double> zoomed;
  view.OnZoomed = [&](TZoom&, double z) { zoomed.push_back(z); };
  view.ZoomCanvas().SetOrigin({1000, 1000});
  const TPoint under = view.DeviceToLogical({at.x(), at.y()});
  for (const auto& [angle, zoom] : std::vector<std::pair<int, double>>{{120, 2.5}, {120, 3.12}, {-240, 2}}) {
    SCOPED_TRACE(zoom);
    Wheel(view, at, {0, angle}, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view.GetZoom(), zoom);
    ASSERT_FALSE(zoomed.empty());
    EXPECT_DOUBLE_EQ(zoomed.back(), zoom);
    const TPoint now = view.DeviceToLogical({at.x(), at.y()});
    EXPECT_NEAR(now.x, under.x, 2);
    EXPECT_NEAR(now.y, under.y, 2);
  }

  // A pinch zooms the same way, by the factor it reports.
  QPointingDevice touchpad("pad", 1, QInputDevice::DeviceType::TouchPad, QPointingDevice::PointerType::Finger,
                           QInputDevice::Capability::Position, 2, 0);
  QNativeGestureEvent pinch(Qt::ZoomNativeGesture, &touchpad, 2, QPointF(at), QPointF(at), view.mapToGlobal(QPointF(at)),
                            0.5, QPointF(), 0);
  QApplication::sendEvent(&view, &pinch);
  EXPECT_DOUBLE_EQ(view.GetZoom(), 3);
  EXPECT_DOUBLE_EQ(zoomed.back(), 3);
  const TPoint now = view.DeviceToLogical({at.x(), at.y()});
  EXPECT_NEAR(now.x, under.x, 2);
  EXPECT_NEAR(now.y, under.y, 2);

  // A click in the empty part of a bar moves it by the visible size.
  view.ZoomTo(2);
  view.ZoomCanvas().SetOrigin({0, 0});
  const int value = form.hsb->value();
  QTest::mouseClick(form.hsb, Qt::LeftButton, {}, QPoint(form.hsb->width() - 30, form.hsb->height() / 2));
  EXPECT_EQ(form.hsb->value() - value, visW);
}

// A drag held at the view's edge scrolls the view on, and the drag follows.
TEST(ZoomView, DragAtTheEdgeScrollsTheView) {
  Form form;
  TZoom& view = *form.view;
  view.OnPaint = PaintPage;
  view.SetPageSize(3000, 3000);
  view.ZoomTo(5);
  view.ZoomCanvas().SetOrigin({1000, 1000});
  std::vector<TPoint> over;
  view.OnDragOver = [&](TZoom& v, int x, int y, TZoom::TDragState, bool& accept) {
    accept = true;
    over.push_back(v.DeviceToLogical({x, y}));
  };
  view.SetDragMode(TZoom::TDragMode::Automatic);
  const QPoint start(250, 200);
  QCursor::setPos(view.mapToGlobal(start));
  SendMouse(&view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  QTest::qWait(100);
  EXPECT_EQ(view.ZoomCanvas().Origin(), (TPoint{1000, 1000}));  // away from the edges: still

  const QPoint edge(view.width() - 3, 200);
  QCursor::setPos(view.mapToGlobal(edge));
  SendMouse(&view, QEvent::MouseMove, edge, Qt::NoButton, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return view.ZoomCanvas().Origin().x > 1020; }));
  EXPECT_EQ(view.ZoomCanvas().Origin().y, 1000);
  // The page point under the still pointer was reported as it scrolled.
  EXPECT_GT(over.back().x, over.front().x);

  Release(&view, edge, Qt::LeftButton);
  const TPoint stopped = view.ZoomCanvas().Origin();
  QTest::qWait(100);
  EXPECT_EQ(view.ZoomCanvas().Origin(), stopped);
}

TEST(ZoomView, BarsFollowPageSizeAndViewSize) {
  Form form;
  TZoom& view = *form.view;
  view.SetPageSize(1000, 1000);
  view.ZoomTo(2);
  form.hsb->setValue(340);  // scrolled to the right edge
  EXPECT_EQ(view.ZoomCanvas().Origin().x, 340);

  // Placed beside the view: below it and at its right.
  EXPECT_EQ(form.hsb->geometry().top(), view.geometry().bottom() + 1);
  EXPECT_EQ(form.vsb->geometry().left(), view.geometry().right() + 1);

  view.resize(600, 392);  // wider: no background beyond the page's right edge
  (void)QTest::qWaitFor([&] { return view.ZoomCanvas().Origin().x == 207; });
  EXPECT_EQ(view.ZoomCanvas().Origin().x, 207);
  EXPECT_EQ(form.hsb->maximum(), 207);
  view.resize(998, 392);  // the whole width fits now
  (void)QTest::qWaitFor([&] { return view.ZoomCanvas().Origin().x == 0; });
  EXPECT_EQ(view.ZoomCanvas().Origin().x, 0);
  EXPECT_FALSE(form.hsb->isEnabled());

  view.SetPageSize(3000, 1000);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.hsb->isEnabled(); }));
  EXPECT_EQ(form.hsb->maximum(), 3000 - 1320);
  view.SetPageSize(0, 0);
  EXPECT_FALSE(form.hsb->isEnabled());
  EXPECT_FALSE(form.vsb->isEnabled());
  const double zoom = view.GetZoom();
  view.ZoomTo(0);  // a page without area is not fitted
  EXPECT_EQ(view.GetZoom(), zoom);
}

// A page of the greatest width, fitted, leaves a window reaching past the
// last page unit: those pixels too show the background, not what was drawn
// before.
TEST(ZoomView, NothingOfAnEarlierPictureStaysBeyondTheLastPageUnit) {
  Form form({1000, 300});
  TZoom& view = *form.view;
  view.SetColor(0x808080);
  view.SetPageSize(32767, 500);
  view.ZoomTo(0);
  ASSERT_GT(view.ZoomCanvas().WindowRect().right, 32767);
  view.OnPaint = [](TZoom& v, TZoomCanvas& c) {
    if (QPainter* p = c.Painter()) p->fillRect(QRect(0, 0, v.width(), v.height()), Qt::green);
  };
  view.Invalidate();
  (void)Shot(view);
  view.OnPaint = PaintPage;
  view.Invalidate();
  const QImage shot = Shot(view);
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.pixel(x, y) == qRgb(0, 255, 0)) {
        ADD_FAILURE() << "an earlier pixel at " << x << ", " << y;
        return;
      }
}

// With the grid on, the page's red outline shows on all four sides over the
// grid lines, and no grid line shows beside the page, at several zooms.
TEST(ZoomView, ThePageOutlineLiesOverItsGridAndNothingBesideIt) {
  RegisterElementClasses();
  Form form;
  TZoom& view = *form.view;
  view.SetColor(0x808080);
  TSlika picture(&view, nullptr);
  picture.Prostor()->SetSize(200, 300);
  picture.Prostor()->SetVezlaVidna(true);
  view.OnPaint = [&](TZoom&, TZoomCanvas& c) {
    c.Pen.Color = clRed;
    picture.PaintAll(c, false);
  };
  for (double zoom : {0.0, 1.0, 1.3, 2.0, 2.75}) {
    SCOPED_TRACE(zoom);
    view.ZoomTo(zoom);
    view.Invalidate();
    const QImage shot = Shot(view);
    const TPoint lt = view.LogicalToDevice({0, 300}), rb = view.LogicalToDevice({200, 0});
    ASSERT_LT(rb.x, view.width());
    const QRgb red = qRgb(255, 0, 0), grey = qRgb(128, 128, 128);
    for (int y = std::max(lt.y, 0); y < std::min(rb.y, view.height()); ++y) {
      EXPECT_EQ(shot.pixel(lt.x, y), red) << "left, row " << y;
      EXPECT_EQ(shot.pixel(rb.x - 1, y), red) << "right, row " << y;
      EXPECT_EQ(shot.pixel(rb.x, y), grey) << "beside the right, row " << y;
    }
    for (int x = lt.x; x < rb.x; ++x) {
      if (lt.y >= 0) {
        EXPECT_EQ(shot.pixel(x, lt.y), red) << "top, column " << x;
      }
      if (lt.y >= 1) {
        EXPECT_EQ(shot.pixel(x, lt.y - 1), grey) << "above the top, column " << x;
      }
      if (rb.y - 1 < view.height()) {
        EXPECT_EQ(shot.pixel(x, rb.y - 1), red) << "bottom, column " << x;
      }
    }
  }
}

TEST(ZoomView, ViewWithoutBarsMakesItsOwn) {
  QWidget window;
  window.resize(800, 600);
  auto* view = new TZoom(&window);
  view->setGeometry(10, 10, 300, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_NE(view->hsb(), nullptr);
  ASSERT_NE(view->vsb(), nullptr);
  EXPECT_EQ(view->hsb()->parentWidget(), &window);
  EXPECT_EQ(view->hsb()->geometry().top(), 210);
  EXPECT_EQ(view->vsb()->geometry().left(), 310);
}

TEST(ZoomView, PointSelectionReportsOneReleaseAndShowsItsPrompt) {
  Form form;
  TZoom& view = *form.view;
  std::vector<QString> prompts;
  const TPromptSink previous = SetPromptSink([&](const QString& t) { prompts.push_back(t); });
  struct Report {
    void* where;
    int tip;
    TPoint koor;
    bool aborted;
  };
  std::vector<Report> reports;
  view.OnPointSelected = [&](TZoom&, void* where, int tip, TPoint koor, bool aborted) {
    reports.push_back({where, tip, koor, aborted});
  };

  Release(&view, {5, 5}, Qt::LeftButton);  // no selection: nothing reported
  EXPECT_TRUE(reports.empty());

  int token = 0;
  view.BeginPointSelection(&token, 7, "Izberi izhodišče");
  EXPECT_TRUE(PromptShown());
  try {
    view.BeginPointSelection(nullptr, 1, "druga");
    ADD_FAILURE() << "a second selection was started";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Izbira ze poteka");
  }
  Release(&view, {40, 30}, Qt::LeftButton);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].where, &token);  // the first selection kept its values
  EXPECT_EQ(reports[0].tip, 7);
  EXPECT_EQ(reports[0].koor, (TPoint{40, 30}));
  EXPECT_FALSE(reports[0].aborted);
  EXPECT_FALSE(view.Selecting());
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(prompts, (std::vector<QString>{QString::fromUtf8("Izberi izhodišče"), QString()}));

  // The right button aborts; a release outside the view does not end it.
  view.BeginPointSelection(&token, 2, "x");
  Release(&view, {600, 30}, Qt::RightButton);
  EXPECT_TRUE(view.Selecting());
  Release(&view, {10, 20}, Qt::RightButton);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_TRUE(reports[1].aborted);
  EXPECT_FALSE(view.Selecting());

  // A failing handler still ends the selection; its message is shown.
  std::vector<std::string> messages;
  const TMessageScope scope([&](const std::string& t) { messages.push_back(t); });
  view.OnPointSelected = [](TZoom&, void*, int, TPoint, bool) { throw Exception("napaka!"); };
  view.BeginPointSelection(&token, 3, "y");
  Release(&view, {10, 20}, Qt::LeftButton);
  EXPECT_FALSE(view.Selecting());
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(messages, std::vector<std::string>{"napaka!"});
  view.BeginPointSelection(&token, 4, "z");  // a new selection may start
  SetPromptSink(previous);
}

TEST(ZoomView, SameZoomFillsOnlyTheBackgroundBesideThePage) {
  Form form({400, 300});
  TZoom& view = *form.view;
  view.SetColor(clRed);
  view.SetPageSize(500, 400);  // 50 × 40 mm: about 189 × 151 pixels at zoom 1
  view.ZoomTo(1);
  bool drawPage = true;
  view.OnPaint = [&](TZoom& v, TZoomCanvas& c) {
    if (drawPage) PaintPage(v, c);
  };
  const QPoint inPage(50, 250), outside(350, 50);
  QImage shot = Shot(view);
  EXPECT_EQ(view.LastZoom(), 1);
  EXPECT_EQ(shot.pixel(inPage), qRgb(255, 255, 255));
  EXPECT_EQ(shot.pixel(outside), qRgb(255, 0, 0));

  // Same zoom, nothing drawn on the page: what the page showed stays.
  drawPage = false;
  view.Invalidate();
  shot = Shot(view);
  EXPECT_EQ(shot.pixel(inPage), qRgb(255, 255, 255));
  EXPECT_EQ(shot.pixel(outside), qRgb(255, 0, 0));

  // A new zoom fills the whole quadrant.
  view.ZoomTo(1.5);
  shot = Shot(view);
  EXPECT_EQ(view.LastZoom(), 1.5);
  EXPECT_EQ(shot.pixel(inPage), qRgb(255, 0, 0));
}

// Whatever the previous picture left in the cached image, the next one shows
// exactly what a fresh view shows: the page and the background cover every
// pixel, the view's last row too (where the page's lower edge lies at
// fit-page).
TEST(ZoomView, ANewPictureLeavesNothingOfThePreviousOne) {
  // The previous picture inks the whole view black, grid-like lines
  // included, with a one-pixel pen along the page's lower edge.
  const auto busy = [](TZoom& v, TZoomCanvas& c) {
    c.Brush.Color = clBlack;
    c.Pen.Style = TPenStyle::Clear;
    c.Rectangle(-100, -100, 32767, 32767);
    c.Pen = {clBlack, 2, TPenStyle::Solid, TPenMode::Copy};
    c.MoveTo(0, 0);
    c.LineTo(v.PageWidth(), 0);
  };
  // The next one: the page with a red outline, as the space draws it.
  const auto page = [](TZoom& v, TZoomCanvas& c) {
    c.Brush.Color = clWhite;
    c.Pen = {clRed, 0, TPenStyle::Solid, TPenMode::Copy};
    c.Rectangle(0, 0, v.PageWidth(), v.PageHeight());
  };
  const struct {
    const char* what;
    double before, after;  // zooms; 0 fits the page
    TPoint origin;         // after the zoom
  } cases[] = {
      {"fit-page, then 100 %", 0, 1, {0, 0}},
      {"fit-page, then the same zoom (a new picture)", 0, 0, {0, 0}},
      {"100 %, then fit-page", 1, 0, {0, 0}},
      {"200 % scrolled, then the same zoom", 2, 2, {100, 300}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto show = [&](Form& form, double zoom) {
      TZoom& view = *form.view;
      view.ZoomTo(zoom);
      if (zoom) view.ZoomCanvas().SetOrigin(c.origin);
    };
    Form used({499, 392});
    used.view->SetColor(clGray);
    used.view->SetPageSize(1000, 800);
    used.view->OnPaint = busy;
    show(used, c.before);
    Shot(*used.view);
    used.view->OnPaint = page;
    show(used, c.after);
    used.view->Invalidate();
    const QImage after = Shot(*used.view);

    Form fresh({499, 392});
    fresh.view->SetColor(clGray);
    fresh.view->SetPageSize(1000, 800);
    fresh.view->OnPaint = page;
    show(fresh, c.after);
    const QImage expected = Shot(*fresh.view);
    EXPECT_EQ(Differing(after, expected), 0);
    // The page's lower edge: its outline in the last row at fit-page.
    if (c.after == 0) {
      EXPECT_EQ(expected.pixel(10, expected.height() - 1), qRgb(255, 0, 0));
    }
    // Beside the page every pixel is the background.
    const int right = fresh.view->LogicalToDevice({1000, 0}).x;
    if (right < expected.width()) {
      for (int y = 0; y < expected.height(); ++y)
        ASSERT_EQ(expected.pixel(expected.width() - 1, y), qRgb(128, 128, 128)) << "row " << y;
    }
  }
}

TEST(ZoomView, WithoutHandlerTheTestImageIsShown) {
  Form form({300, 200});
  const QImage shot = Shot(*form.view);
  EXPECT_EQ(shot.pixel(150, 20), qRgb(255, 255, 255));
  // The page's y = 0 falls just below the view, so of the lines from the
  // corner the vertical one (width 0) and the diagonal (width 2) show.
  EXPECT_EQ(shot.pixel(0, 180), qRgb(0, 0, 0));
  const TPoint mid = form.view->LogicalToDevice({50, 50});
  int black = 0;
  for (int dx = -1; dx <= 1; ++dx) black += shot.pixel(mid.x + dx, mid.y) == qRgb(0, 0, 0);
  EXPECT_GE(black, 1);
}

TEST(ZoomView, ExclusiveOrMarksGoAwayWhenDrawnTwice) {
  Form form;
  TZoom& view = *form.view;
  ShowPage(view);
  const QImage before = Shot(view);
  const int renders = view.PictureRenders();

  XorCross(view, {300, 300});
  const QImage with = Shot(view);
  const TPoint at = view.LogicalToDevice({300, 300});
  EXPECT_EQ(with.pixel(at.x, 20), qRgb(0, 0, 0));  // white inverted to black
  EXPECT_EQ(with.pixel(20, at.y), qRgb(0, 0, 0));
  EXPECT_GT(Differing(with, before), 0);

  XorCross(view, {300, 300});
  EXPECT_EQ(Differing(Shot(view), before), 0);  // bit for bit
  EXPECT_EQ(view.PictureRenders(), renders);

  // A drawn mark survives a new drawing of the picture and is then removed.
  XorCross(view, {200, 200});
  view.Invalidate();
  const QImage redrawn = Shot(view);
  EXPECT_GT(view.PictureRenders(), renders);
  const TPoint at2 = view.LogicalToDevice({200, 200});
  EXPECT_EQ(redrawn.pixel(at2.x, 20), qRgb(0, 0, 0));
  XorCross(view, {200, 200});
  EXPECT_EQ(Differing(Shot(view), before), 0);
}

// The drag cross stands out from every background: the middle grey beside
// the page (where plain inversion turns 128 into 127) and the page with its
// millimetre lines at 200 %. Along each arm, every pixel's neighbourhood
// across the arm holds a pixel changed by at least half the range.
TEST(ZoomView, TheDragCrossIsPlainOnTheGreyAndOnTheGrid) {
  Form form;
  TZoom& view = *form.view;
  view.SetColor(0x808080);
  view.SetPageSize(400, 400);
  view.ZoomTo(2);
  view.OnPaint = [](TZoom& v, TZoomCanvas& c) {
    PaintPage(v, c);
    c.Pen = {TColor(0xBEBEFF), 0, TPenStyle::Solid, TPenMode::Copy};
    for (int u = 0; u <= v.PageWidth(); u += 10) {
      c.MoveTo(u, 0);
      c.LineTo(u, v.PageHeight());
      c.MoveTo(0, u);
      c.LineTo(v.PageWidth(), u);
    }
  };
  view.Invalidate();
  const QImage before = Shot(view);
  const TPoint cross{203, 197};
  XorCross(view, cross);
  const QImage with = Shot(view);
  const TPoint at = view.LogicalToDevice(cross);
  auto change = [&](int x, int y) {
    const QRgb a = before.pixel(x, y), b = with.pixel(x, y);
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
  };
  const int pageRight = view.LogicalToDevice({400, 0}).x, pageTop = view.LogicalToDevice({0, 400}).y;
  ASSERT_LT(pageRight + 20, view.width());  // grey to the right of the page
  for (int x = 0; x < view.width(); ++x) {
    if (std::abs(x - at.x) <= 1) continue;  // where the arms cross
    int best = 0;
    for (int dy = -1; dy <= 1; ++dy) best = std::max(best, change(x, at.y + dy));
    EXPECT_GE(best, 128) << "x " << x << (x > pageRight ? " on the grey" : " on the page");
  }
  for (int y = 0; y < view.height(); ++y) {
    if (std::abs(y - at.y) <= 1) continue;
    int best = 0;
    for (int dx = -1; dx <= 1; ++dx) best = std::max(best, change(at.x + dx, y));
    EXPECT_GE(best, 128) << "y " << y << (y < pageTop ? " on the grey" : " on the page");
  }
  XorCross(view, cross);
  EXPECT_EQ(Differing(Shot(view), before), 0);
}

TEST(ZoomView, CopyMarksLastUntilThePictureIsDrawnAgain) {
  Form form;
  TZoom& view = *form.view;
  ShowPage(view);
  const QImage before = Shot(view);
  TCanvas& c = *view.Canvas();
  c.Pen = {clBlue, 0, TPenStyle::Solid, TPenMode::Copy};
  c.MoveTo(100, 100);
  c.LineTo(400, 100);
  const TPoint a = view.LogicalToDevice({250, 100});
  EXPECT_EQ(Shot(view).pixel(a.x, a.y), qRgb(0, 0, 255));
  c.MoveTo(100, 100);
  c.LineTo(400, 100);  // a copy mark drawn twice stays
  EXPECT_EQ(Shot(view).pixel(a.x, a.y), qRgb(0, 0, 255));
  view.Invalidate();
  EXPECT_EQ(Differing(Shot(view), before), 0);

  c.LineTo(400, 300);
  view.ClearOverlay();
  EXPECT_EQ(Differing(Shot(view), before), 0);
}

TEST(ZoomView, DragRaisesItsEventsAndNeverRedrawsThePicture) {
  Form form;
  TZoom& view = *form.view;
  ShowPage(view);

  struct Event {
    char kind;  // 'o' over, 'd' drop, 'e' end
    int x, y;
    TZoom::TDragState state;
    bool accepted;
  };
  std::vector<Event> events;
  bool drawn = false;
  TPoint drawnAt;
  view.OnDragOver = [&](TZoom& v, int x, int y, TZoom::TDragState state, bool& accept) {
    events.push_back({'o', x, y, state, false});
    if (state == TZoom::TDragState::Leave) return;
    accept = x < 300;
    TRealPoint p;
    const TPoint page = v.DeviceToLogical({x, y});
    p = {static_cast<double>(page.x), static_cast<double>(page.y)};
    XorCross(v, {static_cast<int>(p.x), static_cast<int>(p.y)});
    if (drawn) XorCross(v, drawnAt);
    drawn = true;
    drawnAt = {static_cast<int>(p.x), static_cast<int>(p.y)};
  };
  view.OnDragDrop = [&](TZoom&, int x, int y) { events.push_back({'d', x, y, {}, true}); };
  view.OnEndDrag = [&](TZoom& v, int x, int y, bool accepted) {
    events.push_back({'e', x, y, {}, accepted});
    if (drawn) XorCross(v, drawnAt);
    drawn = false;
  };
  int moves = 0;
  view.OnMouseMove = [&](TZoom&, Qt::KeyboardModifiers, Qt::MouseButtons, int, int) { ++moves; };

  // Manual mode: a press starts nothing.
  SendMouse(&view, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
  Release(&view, {50, 50}, Qt::LeftButton);
  EXPECT_TRUE(events.empty());

  const QImage before = Shot(view);
  const int renders = view.PictureRenders();
  view.SetDragMode(TZoom::TDragMode::Automatic);
  view.SetDragCursor(crSize);
  SendMouse(&view, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(view.Dragging());
  EXPECT_EQ(view.cursor().shape(), Qt::SizeAllCursor);
  for (int x = 60; x <= 100; x += 10) {
    SendMouse(&view, QEvent::MouseMove, {x, 60}, Qt::NoButton, Qt::LeftButton);
    (void)Shot(view);
  }
  EXPECT_EQ(view.PictureRenders(), renders);  // only the overlay changed
  EXPECT_EQ(moves, 0);
  SendMouse(&view, QEvent::MouseMove, {350, 60}, Qt::NoButton, Qt::LeftButton);  // not accepted there
  EXPECT_EQ(view.cursor().shape(), Qt::ForbiddenCursor);
  SendMouse(&view, QEvent::MouseMove, {700, 60}, Qt::NoButton, Qt::LeftButton);  // out of the view
  SendMouse(&view, QEvent::MouseMove, {120, 70}, Qt::NoButton, Qt::LeftButton);  // back in
  Release(&view, {120, 70}, Qt::LeftButton);
  EXPECT_FALSE(view.Dragging());
  EXPECT_EQ(Differing(Shot(view), before), 0);
  EXPECT_EQ(view.PictureRenders(), renders);

  using S = TZoom::TDragState;
  const std::vector<std::pair<char, S>> expected = {
      {'o', S::Enter}, {'o', S::Move}, {'o', S::Move}, {'o', S::Move}, {'o', S::Move}, {'o', S::Move},
      {'o', S::Move},  {'o', S::Leave}, {'o', S::Enter}, {'d', {}},    {'e', {}}};
  ASSERT_EQ(events.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].kind, expected[i].first);
    if (events[i].kind == 'o') {
      EXPECT_EQ(events[i].state, expected[i].second);
    }
  }
  EXPECT_TRUE(events.back().accepted);
  EXPECT_EQ(events.back().x, 120);

  // Released where the drop is refused: no drop, the end reports it.
  events.clear();
  SendMouse(&view, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(&view, QEvent::MouseMove, {350, 60}, Qt::NoButton, Qt::LeftButton);
  Release(&view, {350, 60}, Qt::LeftButton);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2].kind, 'e');
  EXPECT_FALSE(events[2].accepted);
  EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
}

TEST(ZoomView, CursorIdsAndRefreshMouse) {
  Form form;
  TZoom& view = *form.view;
  const struct {
    TCursor id;
    Qt::CursorShape shape;
  } rows[] = {{crDefault, Qt::ArrowCursor}, {crSize, Qt::SizeAllCursor},
              {crHSplit, Qt::SplitHCursor}, {crVSplit, Qt::SplitVCursor}, {crCross, Qt::CrossCursor}};
  for (const auto& r : rows) {
    view.SetCursorId(r.id);
    EXPECT_EQ(view.cursor().shape(), r.shape) << r.id;
  }

  std::vector<std::pair<Qt::KeyboardModifiers, QPoint>> moves;
  view.OnMouseMove = [&](TZoom&, Qt::KeyboardModifiers shift, Qt::MouseButtons, int x, int y) {
    moves.push_back({shift, {x, y}});
  };
  QCursor::setPos(view.mapToGlobal(QPoint(30, 40)));
  view.RefreshMouse(Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].first, Qt::ControlModifier);  // a mouse message has no Alt
  EXPECT_EQ(moves[0].second, QPoint(30, 40));
  QCursor::setPos(view.mapToGlobal(QPoint(800, 40)));
  view.RefreshMouse(Qt::ShiftModifier);
  EXPECT_EQ(moves.size(), 1u);  // not over the view
}

TEST(ZoomView, FaultyFormulaShowsItsMessageOnceAfterThePaint) {
  Form form;
  TZoom& view = *form.view;
  std::vector<std::string> messages;
  bool insidePaint = false, shownInsidePaint = false;
  const TMessageScope scope([&](const std::string& t) {
    messages.push_back(t);
    shownInsidePaint = shownInsidePaint || insidePaint;
  });
  TSlika picture(&view, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {1000, 1000});
  TFunkcija::Create(&picture, ks)->SetFunkcija("x+q");
  // The paint's handler tells the graph's fault, as the window's does.
  view.OnPaint = [&](TZoom&, TZoomCanvas& c) {
    insidePaint = true;
    TGraphFaultWatch watch(picture);
    picture.PaintAll(c, false);
    for (const TFunkcija* f : watch.Failed()) ShowMessage(f->fault());
    insidePaint = false;
  };
  view.ZoomTo(0);
  view.repaint();
  EXPECT_TRUE(messages.empty());  // held back while the paint ran
  (void)QTest::qWaitFor([&] { return messages.size() == 1u; });
  ASSERT_EQ(messages, std::vector<std::string>{"Napaka v formuli"});
  EXPECT_FALSE(shownInsidePaint);
  view.Invalidate();
  view.repaint();
  QTest::qWait(20);
  EXPECT_EQ(messages.size(), 1u);  // the element switched itself off
  view.OnPaint = nullptr;
}
