// Scrolling the zoom view moves what is drawn and draws only what comes into
// view: the result is, pixel for pixel, the full drawing of the picture at
// the new place, at whole and fractional zooms, in both directions, with the
// grid, graphs, points, their line and the axes' numbers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "model/Elementi.h"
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
};

// The first differing pixel, or an empty text.
std::string FirstDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "another size";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return "pixel " + std::to_string(x) + ", " + std::to_string(y);
  return {};
}

TEST(ZoomScroll, AScrolledViewIsTheFullDrawingOfTheNewPlace) {
  std::unique_ptr<TSlika> picture = Picture();
  auto* graph = picture->NextOfClass<TFunkcija>(nullptr);
  ASSERT_NE(graph, nullptr);
  const struct {
    double zoom;
    bool antialiased;
  } zooms[] = {{2, false}, {10, false}, {3.7, false}, {1.37, false}, {0.9, false}, {2, true}, {5.55, true}};
  // Steps in page units, one after the other.
  const std::vector<TPoint> steps = {{1, 0},   {0, 1},    {-1, 0}, {0, -1}, {33, 0}, {-33, 0}, {0, 25},
                                     {0, -25}, {7, -13},  {-29, 41}, {150, 90}, {-150, -90}};
  for (const auto& z : zooms) {
    SCOPED_TRACE(testing::Message() << "zoom " << z.zoom << (z.antialiased ? ", antialiased" : ""));
    View scrolled(*picture, z.antialiased), fresh(*picture, z.antialiased);
    picture->SetView(scrolled.view);
    scrolled.view->ZoomTo(z.zoom);
    fresh.view->ZoomTo(z.zoom);
    TPoint origin{1100, 700};
    scrolled.view->ZoomCanvas().SetOrigin(origin);
    (void)scrolled.Shot();
    const int renders = scrolled.view->PictureRenders();
    for (size_t i = 0; i < steps.size(); ++i) {
      const TPoint step = steps[i];
      SCOPED_TRACE(testing::Message() << "step " << step.x << ", " << step.y);
      // A change of the picture between steps: the next step shows it.
      if (i == steps.size() / 2) graph->SetFunkcija(z.antialiased ? "x/2" : "2-x/3");
      origin = {origin.x + step.x, origin.y + step.y};
      scrolled.view->ZoomCanvas().SetOrigin(origin);
      const QImage moved = scrolled.Shot();
      fresh.view->ZoomCanvas().SetOrigin(origin);
      fresh.view->Invalidate();
      EXPECT_EQ(FirstDifference(moved, fresh.Shot()), "");
    }
    // Every step but the farthest and the one after the change moved the
    // picture instead of drawing it all.
    EXPECT_LE(scrolled.view->PictureRenders() - renders, 3);
    EXPECT_GE(scrolled.view->PictureScrolls(), 6);
    picture->SetView(nullptr);
  }
}

}  // namespace
