// The window's view: a new calibration from the settings dialog rescales the
// scroll bars and the picture at once, and the view keeps the scroll bars it
// was given and deletes only those it made.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "WindowFixture.h"
#include "qt/window/Nastavi.h"

namespace {

TEST_F(WindowTest, ANewCalibrationRescalesTheScrollBarsAndThePictureAtOnce) {
  // A coordinate system near the page's top left corner, where the view
  // starts: a new scale moves its axes on the screen.
  AddKS({100, 1300});
  form->zoomBox->ZoomTo(2);
  ASSERT_TRUE(QTest::qWaitFor([this] { return form->horizontal->maximum() > 0; }));
  const int before = form->horizontal->maximum();
  const QImage shown = form->zoomBox->grab().toImage();
  // The 100 mm line measured as 50 mm: a millimetre takes twice the pixels.
  QTimer::singleShot(0, [this] {
    form->nastavitve->izmerjeno->setText("50");
    form->nastavitve->BitBtn1->click();
  });
  form->Action(TCommand::Settings)->trigger();
  ASSERT_FALSE(form->nastavitve->isVisible());
  EXPECT_GT(RunSettings().ScreenPixelsPerMm, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->horizontal->maximum() > before; }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->zoomBox->grab().toImage() != shown; }));
  EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST(ZoomBars, TheViewKeepsTheBarsItWasGivenAndDeletesOnlyItsOwn) {
  QWidget parent;
  QPointer<QScrollBar> givenH = new QScrollBar(Qt::Horizontal, &parent);
  QPointer<QScrollBar> givenV = new QScrollBar(Qt::Vertical, &parent);
  QPointer<QScrollBar> ownH, ownV;
  {
    auto* view = new TZoom(&parent);
    // Shown without bars of its own to use, the view makes its own.
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    ownH = view->hsb();
    ownV = view->vsb();
    ASSERT_TRUE(ownH && ownV);
    ASSERT_NE(ownH, givenH);
    // Given bars in place of its own: its own go.
    view->SetScrollBars(givenH, givenV);
    EXPECT_TRUE(ownH.isNull());
    EXPECT_TRUE(ownV.isNull());
    EXPECT_EQ(view->hsb(), givenH);
    // Given bars given up, or the view gone: the bars stay.
    view->SetScrollBars(nullptr, nullptr);
    EXPECT_FALSE(givenH.isNull());
    EXPECT_FALSE(givenV.isNull());
    view->SetScrollBars(givenH, givenV);
    delete view;
  }
  EXPECT_FALSE(givenH.isNull());
  EXPECT_FALSE(givenV.isNull());
}

}  // namespace
