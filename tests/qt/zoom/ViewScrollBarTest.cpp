// The view's scroll bars repaint, for a step of their value, only the bands
// about the handle's old and new ends, and the screen then shows exactly
// what a paint of the whole bar at the new value gives: in both
// orientations, for short and long steps, up to an end of the range and
// away from it, with the pointer over the handle and while it drags it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "qt/PixelDifference.h"
#include "qt/zoom/ViewScrollBar.h"

namespace {

// Collects the regions of the paints of the widget it watches.
class TPaints : public QObject {
 public:
  std::vector<QRegion> regions;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
};

struct Bar {
  std::unique_ptr<QStyle> style;
  QWidget window;
  TViewScrollBar* bar;
  TPaints paints;

  Bar(Qt::Orientation orientation, const char* styleName) : style(QStyleFactory::create(styleName)) {
    bar = new TViewScrollBar(orientation, &window);
    bar->setStyle(style.get());
    window.resize(700, 600);
    const int thick = bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bar->setGeometry(orientation == Qt::Vertical ? QRect(650, 10, thick, 560) : QRect(10, 560, 620, thick));
    bar->setRange(0, 1736);
    bar->setPageStep(420);
    bar->setSingleStep(21);
    bar->setValue(600);
    bar->installEventFilter(&paints);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    (void)Shown();
  }
  // What the screen shows of the bar once its paints are done.
  QImage Shown() {
    for (int i = 0; i < 3; ++i) QApplication::sendPostedEvents();
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .copy(bar->geometry())
        .convertToFormat(QImage::Format_RGB32);
  }
  QImage Whole() { return bar->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // The part of the bar the paints since the last step covered.
  QRegion Painted() {
    QRegion all;
    for (const QRegion& r : paints.regions) all |= r;
    paints.regions.clear();
    return all;
  }
};

int Area(const QRegion& region) {
  int area = 0;
  for (const QRect& r : region) area += r.width() * r.height();
  return area;
}

// The values in turn: single steps both ways, odd steps, steps longer than
// the handle, a page, up to each end and back from it.
const std::vector<int> kValues{621, 600, 579, 586, 1100, 1099, 1520, 1736, 1715, 1300, 0, 21, 7, 433, 432, 1};

void ExpectStepsShowTheWholeBar(Bar& b) {
  for (const int value : kValues) {
    SCOPED_TRACE(testing::Message() << "value " << value);
    const int before = b.bar->value();
    b.paints.regions.clear();
    b.bar->setValue(value);
    const QImage shown = b.Shown();
    const QRegion painted = b.Painted();
    EXPECT_EQ(FirstDifference(shown, b.Whole()), "");
    const bool endStep = before == 0 || value == 0 || before == 1736 || value == 1736;
    // A step inside the range repaints no more than the handle's two
    // places, and a short one less than one handle.
    if (!endStep) {
      const int handle = Area(b.bar->HandleRect().adjusted(-1, -1, 1, 1));
      EXPECT_LE(Area(painted), std::abs(value - before) <= 21 ? handle : 2 * handle);
    }
  }
}

TEST(ViewScrollBar, AStepRepaintsTheHandlesEndsAndTheScreenShowsTheWholeBar) {
  for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
    SCOPED_TRACE(orientation == Qt::Vertical ? "vertical" : "horizontal");
    Bar b(orientation, "Fusion");
    ExpectStepsShowTheWholeBar(b);
  }
}

TEST(ViewScrollBar, StepsUnderThePointerAndWhileDraggingShowTheWholeBar) {
  Bar b(Qt::Vertical, "Fusion");
  // The pointer rests on the handle: the style draws it highlighted.
  const QPoint onHandle = b.bar->HandleRect().center();
  const QImage away = b.Shown();
  QTest::mouseMove(b.bar, onHandle);
  EXPECT_NE(b.Shown(), away);
  (void)b.Painted();
  ExpectStepsShowTheWholeBar(b);
  // Pressed on the handle: drawn sunken while the value changes under it.
  b.bar->setValue(600);
  (void)b.Shown();
  QTest::mousePress(b.bar, Qt::LeftButton, {}, b.bar->HandleRect().center());
  (void)b.Shown();
  for (const int value : {640, 655, 610, 1200}) {
    SCOPED_TRACE(testing::Message() << "pressed, value " << value);
    b.bar->setValue(value);
    EXPECT_EQ(FirstDifference(b.Shown(), b.Whole()), "");
  }
  // Released: the handle is drawn as before, with its outline.
  QTest::mouseRelease(b.bar, Qt::LeftButton, {}, b.bar->HandleRect().center());
  EXPECT_EQ(FirstDifference(b.Shown(), b.Whole()), "");
}

// Another style may draw its groove after the handle's place: every change
// repaints the whole bar.
TEST(ViewScrollBar, InAnotherStyleAStepRepaintsTheWholeBar) {
  Bar b(Qt::Vertical, "Windows");
  b.bar->setValue(621);
  EXPECT_EQ(FirstDifference(b.Shown(), b.Whole()), "");
  EXPECT_EQ(b.Painted().boundingRect(), b.bar->rect());
}

}  // namespace
