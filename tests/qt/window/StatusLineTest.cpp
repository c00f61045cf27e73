// The status line: the pointer's position in millimetres and in the selected
// element's units, snapping with Ctrl, the hints of the controls, and the
// user's decimal separator there and on the axes.
#include <QLocale>
#include <QStatusTipEvent>
#include <QToolButton>

#include "qt/window/MessageBoxes.h"
#include "qt/window/StatusLine.h"
#include "qt/zoom/Prompt.h"
#include "support/RecordingCanvas.h"
#include "WindowFixture.h"

namespace {

// Page points are in tenths of a millimetre: 1234 reads 123.40 mm. With snapping, each coordinate
// goes to the nearest multiple of 50, which is 5 mm: 1234 / 50 = 24.68 gives 25 and so 125.00,
// while 567 / 50 = 11.34 gives 11 and so 55.00. In this picture the world text repeats the
// millimetre numbers without the unit.
TEST(StatusTextTest, PositionOfAPagePointWithAndWithoutSnapping) {
  TSettingsScope keep;
  TSlika picture(nullptr, nullptr);
  const struct {
    char separator;
    bool snap;
    TRealPoint p;
    const char* mm;
    const char* world;
  } rows[] = {
      {'.', false, {1234, 567}, "123.40 mm 56.70 mm", "123.40 56.70"},
      {',', false, {1234, 567}, "123,40 mm 56,70 mm", "123,40 56,70"},
      {'.', true, {1234, 567}, "125.00 mm 55.00 mm", "125.00 55.00"},
      {',', true, {1234, 567}, "125,00 mm 55,00 mm", "125,00 55,00"},
      // Halfway between two raster points: to the even multiple.
      {'.', true, {25, 75}, "0.00 mm 10.00 mm", "0.00 10.00"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.mm));
    RunSettings().DecimalSeparator = r.separator;
    TRealPoint p = r.p, w;
    QString mm, world;
    ComputeStatus(picture, true, r.snap, p, w, mm, world);
    EXPECT_EQ(mm, r.mm);
    EXPECT_EQ(world, r.world);
  }
  TRealPoint p{1234, 567}, w;
  QString mm, world;
  // With the second argument false, for a point off the page, the same coordinates give no text at
  // all. The window tests below see this as blank panels.
  ComputeStatus(picture, false, false, p, w, mm, world);
  EXPECT_TRUE(mm.isEmpty());
  EXPECT_TRUE(world.isEmpty());
}

// A control's text holds a short and a long hint divided by a bar; text without a bar serves whole
// as the long hint. A status hint packs hint, world position and millimetres into one string, and
// splitting gives them back, the millimetres with two leading spaces added.
TEST(StatusTextTest, HintsAndTheirFields) {
  EXPECT_EQ(ShortHint("Nov graf|Kreiraj nov, prazen graf"), "Nov graf");
  EXPECT_EQ(LongHint("Nov graf|Kreiraj nov, prazen graf"), "Kreiraj nov, prazen graf");
  EXPECT_EQ(LongHint("Povečava"), "Povečava");
  const QString hint = MakeStatusHint("Izhodišče", "1.00 mm 2.00 mm", "3.00 4.00");
  const TStatusFields f = SplitStatusHint(hint);
  EXPECT_EQ(f.Hint, "Izhodišče");
  EXPECT_EQ(f.World, "3.00 4.00");
  EXPECT_EQ(f.Mm, "  1.00 mm 2.00 mm");
  // Without position texts the packed string is empty even though a hint was given.
  EXPECT_TRUE(MakeStatusHint("Izhodišče", "", "").isEmpty());
  // The millimetres are the third field, and a fourth one is dropped instead of being joined to
  // it.
  EXPECT_EQ(SplitStatusHint(QString("a") + kHintSeparator + "b" + kHintSeparator + "c" + kHintSeparator + "d").Mm,
            "c");
}

TEST(StatusTextTest, DecimalSeparatorOfTheUsersLocale) {
  EXPECT_EQ(DecimalSeparatorOf(QLocale::c()), '.');
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::Slovenian, QLocale::Slovenia)), ',');
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::German, QLocale::Germany)), ',');
}

TEST(StatusTextTest, AxisNumbersUseTheSeparatorAndKeepTheirDecimals) {
  TSettingsScope keep;
  TSlika picture(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(&picture, {300, 300});
  // 0.05 units per centimetre: numbers every 0.1 units, with one decimal.
  ks->X()->SetMerilo(0.0005);
  for (char separator : {'.', ','}) {
    // The axis is made once, before the loop, so both rounds pass only if the separator is looked
    // up at each drawing and not kept from the axis's creation.
    RunSettings().DecimalSeparator = separator;
    TRecordingCanvas canvas;
    ks->X()->Draw(canvas);
    std::vector<std::string> texts;
    for (const auto* call : canvas.Texts()) texts.push_back(call->text);
    // The checks below index the first two texts, so a shorter list has to end the test here.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], std::string("0") + separator + "1");
    EXPECT_EQ(texts[1], std::string("0") + separator + "2");
  }
}

// Drives the real window with pointer moves and compares whole panel texts, padding spaces
// included.
class StatusWindowTest : public WindowTest {
 protected:
  // Sets the cursor as well as sending the move, so that code asking for the cursor's position and
  // code handling the event find the same point. The cursor goes first, to be in place when the
  // event is handled.
  void MoveTo(QPoint pixel) {
    QCursor::setPos(form->zoomBox->mapToGlobal(pixel));
    QTest::mouseMove(form->zoomBox, pixel);
  }
  // The expected text of the millimetre panel for a point in page units: two leading spaces from
  // the packed hint and one trailing space. Mm(1234, 567, ',') gives "  123,40 mm 56,70 mm ".
  static QString Mm(double x, double y, char sep) {
    return "  " + FormatTwoDecimals(x / 10, sep) + " mm " + FormatTwoDecimals(y / 10, sep) + " mm ";
  }
};

TEST_F(StatusWindowTest, PointerPositionFollowsCtrlInBothLocales) {
  form->zoomBox->ZoomTo(2);
  const QPoint pixel(101, 97);
  TRealPoint page;
  ASSERT_TRUE(form->PageAt(pixel.x(), pixel.y(), page));
  // nearbyint rounds halves to even by default, the same rule the status text follows for 25 and
  // 75.
  const TRealPoint snapped{std::nearbyint(page.x / 50) * 50, std::nearbyint(page.y / 50) * 50};

  for (char sep : {'.', ','}) {
    SCOPED_TRACE(std::string(1, sep));
    RunSettings().DecimalSeparator = sep;
    // In the second round the pointer already rests on this pixel, so it is moved away first; the
    // move back is then a real one that writes the text with the new separator.
    MoveTo(pixel + QPoint(5, 5));
    MoveTo(pixel);
    EXPECT_EQ(form->KoordPanel->text(), Mm(page.x, page.y, sep));
    // The space's own units are millimetres.
    EXPECT_EQ(form->logKoordPanel->text(),
              FormatTwoDecimals(page.x / 10, sep) + " " + FormatTwoDecimals(page.y / 10, sep) + " ");
    EXPECT_TRUE(form->snapPanel->text().isEmpty());

    // Ctrl pressed and released without moving the mouse.
    QTest::keyPress(form->zoomBox, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(form->snapPanel->text(), "LEPI");
    EXPECT_EQ(form->KoordPanel->text(), Mm(snapped.x, snapped.y, sep));
    // Multiples of 50 page units are whole multiples of 5 mm, so the decimals of a snapped
    // position are 00.
    EXPECT_TRUE(form->KoordPanel->text().endsWith(QString(sep) + "00 mm "));
    QTest::keyRelease(form->zoomBox, Qt::Key_Control, Qt::NoModifier);
    EXPECT_TRUE(form->snapPanel->text().isEmpty());
    EXPECT_EQ(form->KoordPanel->text(), Mm(page.x, page.y, sep));
  }

  // Off the page both position panels are blank.
  form->zoomBox->ZoomTo(0);
  // This point lies 20 mm to the right of the page. A blank panel holds one space, not an empty
  // string, because the trailing space is there even without a position.
  MoveTo(PixelOf({double(Picture().Prostor()->Width()) + 200, 100}));
  EXPECT_EQ(form->KoordPanel->text(), " ");
  EXPECT_EQ(form->logKoordPanel->text(), " ");
}

// What the position panels show at a still pointer is what a mouse move
// there would show, after a placed coordinate system, a selection change and
// a drop alike.
TEST_F(StatusWindowTest, PositionPanelsFollowChangesUnderAStillPointer) {
  form->zoomBox->ZoomTo(2);
  // Works out both texts anew from the picture's present selection and compares them with the
  // panels. Whether to snap is read from the snap panel, and the round trip through the packed
  // hint adds the millimetres' leading spaces.
  auto expectFresh = [&](QPoint pixel, const char* after) {
    SCOPED_TRACE(after);
    TRealPoint page, world;
    ASSERT_TRUE(form->PageAt(pixel.x(), pixel.y(), page));
    QString mm, units;
    ComputeStatus(Picture(), true, !form->snapPanel->text().isEmpty(), page, world, mm, units);
    EXPECT_EQ(form->logKoordPanel->text(), units + u' ');
    EXPECT_EQ(form->KoordPanel->text(), SplitStatusHint(MakeStatusHint("", mm, units)).Mm + u' ');
  };
  // Near 350, 350, so in the space's millimetres both the free 35.20 and the snapped 35.00 start
  // with "35". Once the new system is selected, its own units must replace them.
  const QPoint at = PixelOf({352, 348});
  QTest::mouseClick(form->sbKoordinatniS, Qt::LeftButton);
  MoveTo(at);
  QTest::mouseClick(form->zoomBox, Qt::LeftButton, Qt::NoModifier, at);
  auto* ks = dynamic_cast<TKoordinatniS*>(Picture().Selected());
  ASSERT_NE(ks, nullptr);
  expectFresh(at, "placed");
  // No longer the space's millimetres of the snapped click.
  EXPECT_FALSE(form->logKoordPanel->text().startsWith("35"));

  // The selection changes with no mouse event, so the panels have to be refreshed by the change
  // itself.
  Key(Qt::Key_F5);
  ASSERT_EQ(Picture().Selected(), Picture().Prostor());
  expectFresh(at, "space selected");

  Picture().SetSelected(ks);
  const QPoint origin = PixelOf(ks->GetOrigin());
  const QPoint target = origin + QPoint(40, -30);
  MoveTo(origin);
  // Automatic mode shows that the pointer is on a hot spot, without which the press would not
  // start a drag.
  ASSERT_EQ(form->zoomBox->DragMode(), TZoom::TDragMode::Automatic);
  QTest::mousePress(form->zoomBox, Qt::LeftButton, Qt::NoModifier, origin);
  QTest::mouseMove(form->zoomBox, target);
  // The cursor is put on the target before the release, so that a refresh after the drop that asks
  // for its position finds the drop point.
  QCursor::setPos(form->zoomBox->mapToGlobal(target));
  QTest::mouseRelease(form->zoomBox, Qt::LeftButton, Qt::NoModifier, target);
  // If the origin had not moved, the check after it would say nothing about a drop.
  ASSERT_NE(PixelOf(ks->GetOrigin()), origin);
  expectFresh(target, "dropped");
}

TEST_F(StatusWindowTest, ControlHintsGoToTheHintPanelUnlessAPromptIsShown) {
  QStatusTipEvent tip(form->sbFileNew->statusTip());
  // Qt hands a status tip event up from the button through its parents, so the window gets it as
  // it would from a real hover.
  QApplication::sendEvent(form->sbFileNew, &tip);
  EXPECT_EQ(form->HintPanel->text(), "Kreiraj nov, prazen graf");
  EXPECT_EQ(form->KoordPanel->text(), " ");

  QTest::mouseClick(form->sbKoordinatniS, Qt::LeftButton);
  ASSERT_TRUE(PromptShown());
  MoveTo(PixelOf({500, 500}));
  // The same event as before, but now the prompt's text has to stay in the panel.
  QApplication::sendEvent(form->sbFileNew, &tip);
  EXPECT_EQ(form->HintPanel->text(), "Izberi koordinatno izhodišče");
  // A prompt holds only the hint panel; the position goes on following the pointer.
  MoveTo(PixelOf({600, 600}));
  EXPECT_NE(form->KoordPanel->text(), " ");
  // The right button calls the placing off, and the panel must not be left with a bold font.
  QTest::mouseClick(form->zoomBox, Qt::RightButton, Qt::NoModifier, PixelOf({500, 500}));
  EXPECT_FALSE(PromptShown());
  EXPECT_FALSE(form->HintPanel->font().bold());
}

// Each faulty graph tells its fault once, after the paint, naming itself, its
// formula and the unknown word; a graph that draws says nothing.
TEST_F(StatusWindowTest, AFaultyFormulaShowsItsMessageOnceAfterThePaint) {
  TKoordinatniS* ks = AddKS({500, 500});
  std::vector<TFunkcija*> graphs;
  // The formulas at indexes 1 and 3 contain unknown names, and those at 0 and 2 are valid, so the
  // messages must pick out the right graphs and come in the order of creation.
  for (const char* formula : {"x", "x+q", "sin(x)", "2*wq"}) {
    graphs.push_back(TFunkcija::Create(&Picture(), ks));
    graphs.back()->SetFunkcija(formula);
  }
  Picture().SetSelected(graphs[1]);
  // Storing a faulty formula and selecting its graph give no message yet; only painting does.
  ASSERT_TRUE(messages.empty());
  form->zoomBox->repaint();
  // The messages come after the paint, from the event loop, so the test waits for them instead of
  // looking right after repaint.
  ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() == 2u; }));
  const std::vector<std::string> expected = {
      "Napaka v formuli\n" + graphs[1]->longName() + ": 'x+q'\nNeznano ime: 'q'",
      "Napaka v formuli\n" + graphs[3]->longName() + ": '2*wq'\nNeznano ime: 'wq'",
  };
  EXPECT_EQ(messages, expected);
  form->zoomBox->Invalidate();
  form->zoomBox->repaint();
  // Gives a repeated message time to arrive; without the wait the count could be right merely
  // because it was read too early.
  QTest::qWait(20);
  EXPECT_EQ(messages.size(), 2u);
}

}  // namespace

namespace {

TEST_F(StatusWindowTest, AHotSpotShowsItsHintAndIsDraggedOntoTheRasterWithCtrl) {
  // Off the raster in both directions, so that an origin found on a multiple of 50 afterwards can
  // only have been snapped.
  TKoordinatniS* ks = AddKS({503, 497});
  form->zoomBox->ZoomTo(1);
  const QPoint origin = PixelOf(ks->GetOrigin());
  MoveTo(origin + QPoint(3, 2));
  EXPECT_EQ(form->HintPanel->text(), "Izhodišče koordinatnega sistema");
  EXPECT_EQ(form->zoomBox->DragMode(), TZoom::TDragMode::Automatic);
  EXPECT_EQ(form->zoomBox->CursorId(), crSize);

  // Away from every hot spot the view is an ordinary one again.
  MoveTo(origin + QPoint(60, -45));
  EXPECT_TRUE(form->HintPanel->text().isEmpty());
  EXPECT_EQ(form->zoomBox->DragMode(), TZoom::TDragMode::Manual);
  EXPECT_EQ(form->zoomBox->CursorId(), crDefault);

  // Dragged with Ctrl held, the origin lands on the 5 mm raster.
  MoveTo(origin);
  QTest::keyPress(form->zoomBox, Qt::Key_Control, Qt::ControlModifier);
  // View pixels grow downwards and page units upwards, so this is right and up. At about 2.6 page
  // units a pixel, x goes from 503 to about 607, which snaps to 600.
  const QPoint target = origin + QPoint(40, -30);
  TRealPoint page;
  ASSERT_TRUE(form->PageAt(target.x(), target.y(), page));
  QTest::mousePress(form->zoomBox, Qt::LeftButton, Qt::ControlModifier, origin);
  EXPECT_TRUE(form->zoomBox->Dragging());
  QTest::mouseMove(form->zoomBox, origin + QPoint(20, -15));
  QTest::mouseMove(form->zoomBox, target);
  EXPECT_EQ(form->HintPanel->text(), "Izhodišče koordinatnega sistema");  // the prompt of the drag
  EXPECT_TRUE(form->HintPanel->font().italic());
  QTest::mouseRelease(form->zoomBox, Qt::LeftButton, Qt::ControlModifier, target);
  QTest::keyRelease(form->zoomBox, Qt::Key_Control, Qt::NoModifier);
  EXPECT_FALSE(form->zoomBox->Dragging());
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(ks->GetOrigin().x, std::nearbyint(page.x / 50) * 50);
  EXPECT_EQ(ks->GetOrigin().y, std::nearbyint(page.y / 50) * 50);
  EXPECT_TRUE(messages.empty());
}

// A view pixel is on the page when the page point under it, by the view's
// mapping, lies within the page, edges included.
TEST_F(StatusWindowTest, APixelIsOnThePageByTheViewsMapping) {
  Picture().Prostor()->SetSize(400, 300);
  form->zoomBox->ZoomTo(2);
  // Puts the page's lower-left corner inside the view, leaving room for pixels to the left of the
  // page and below it.
  form->zoomBox->ZoomCanvas().SetOrigin({-50, -50});
  // The outside rows step two pixels away from the corner, so that rounding the corner to a pixel
  // cannot bring them back onto the page.
  const struct {
    const char* name;
    TRealPoint corner;
    QPoint offset;  // view pixels from the corner's pixel
    bool onPage;
  } rows[] = {
      {"lower-left corner", {0, 0}, {0, 0}, true},
      {"left of the page", {0, 0}, {-2, 0}, false},
      {"below the page", {0, 0}, {0, 2}, false},
      {"a pixel inside the upper-right corner", {400, 300}, {-1, 1}, true},
      {"right of the page", {400, 300}, {2, 0}, false},
      {"above the page", {400, 300}, {0, -2}, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const QPoint pixel = PixelOf(r.corner) + r.offset;
    TRealPoint page;
    EXPECT_EQ(form->PageAt(pixel.x(), pixel.y(), page), r.onPage);
    form->zoomBox->UpdateMapping();
    const TPoint expected = form->zoomBox->DeviceToLogical({pixel.x(), pixel.y()});
    // The point is filled in even when PageAt returns false, so it is compared for the rows off
    // the page too.
    EXPECT_EQ(page.x, expected.x);
    EXPECT_EQ(page.y, expected.y);
  }
}

// The ten pixels within which a hot spot is found are the view's pixels at
// every zoom, not page units.
TEST_F(StatusWindowTest, AHotSpotIsFoundWithinTenViewPixelsAtEveryZoom) {
  TKoordinatniS* ks = AddKS({500, 500});
  // The distances tell pixels from page units. At zoom 1, 8 pixels are about 21 page units and
  // must still be found; at zoom 4, 11 pixels are only about 7 page units and must not be.
  const struct {
    double zoom;
    int dx;  // view pixels right of the origin
    bool found;
  } rows[] = {
      {1, 8, true},  {1, 11, false},  // a pixel is 2.6 page units
      {4, 8, true},  {4, 11, false},  // a page unit is 1.5 pixels
      {0.5, 9, true}, {0.5, 11, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "zoom " << r.zoom << ", " << r.dx << " pixels away");
    form->zoomBox->ZoomTo(r.zoom);
    // Keeps the origin at 500, 500 near the lower-left corner of the view, and so visible at each
    // of these zooms.
    form->zoomBox->ZoomCanvas().SetOrigin({450, 450});
    const QPoint origin = PixelOf(ks->GetOrigin());
    ASSERT_TRUE(form->zoomBox->rect().contains(origin + QPoint(r.dx, 0)));
    // About 64 pixels away, so the hint of an earlier row is gone before the distance is tried.
    MoveTo(origin + QPoint(50, 40));
    MoveTo(origin + QPoint(r.dx, 0));
    EXPECT_EQ(form->HintPanel->text() == "Izhodišče koordinatnega sistema", r.found);
  }
}

// However a drag of a hot spot ends, no pixel of its exclusive-or image is
// left on the view, and only an accepted drop moves the element.
TEST_F(StatusWindowTest, EveryEndOfADragTakesItsImageAway) {
  TKoordinatniS* ks = AddKS({500, 500});
  form->zoomBox->ZoomTo(0);
  const QPoint origin = PixelOf(ks->GetOrigin());
  const QPoint onPage = PixelOf({700, 350});
  const QPoint onGrey = PixelOf({double(Picture().Prostor()->Width()) + 100, 500});
  ASSERT_TRUE(form->zoomBox->rect().contains(onGrey));
  enum class End { RefusedOnGrey, Escape, RightButton, WindowLeft };
  const struct {
    const char* name;
    End end;
  } rows[] = {{"drop on the grey", End::RefusedOnGrey},
              {"Escape", End::Escape},
              {"right button", End::RightButton},
              {"window left", End::WindowLeft}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // A step of one pixel and back, so that each row begins with a real move onto the hot spot.
    MoveTo(origin + QPoint(0, 1));
    MoveTo(origin);
    ASSERT_EQ(form->zoomBox->DragMode(), TZoom::TDragMode::Automatic);
    // Taken with the pointer on the hot spot and nothing dragged. The end of the row brings the
    // pointer back here, so the two pictures differ only by what the drag left behind.
    const QImage before = form->zoomBox->grab().toImage();
    QTest::mousePress(form->zoomBox, Qt::LeftButton, Qt::NoModifier, origin);
    ASSERT_TRUE(form->zoomBox->Dragging());
    QTest::mouseMove(form->zoomBox, onPage);
    // An exclusive-or image vanishes when drawn a second time at the same place, so one drawing
    // too many or too few would show in the later comparison.
    EXPECT_NE(form->zoomBox->grab().toImage(), before);  // the image is shown
    switch (r.end) {
      case End::RefusedOnGrey:
        QTest::mouseMove(form->zoomBox, onGrey);
        QTest::mouseRelease(form->zoomBox, Qt::LeftButton, Qt::NoModifier, onGrey);
        break;
      case End::Escape:
        // The focus is elsewhere; the key still ends the drag.
        form->cbZoom->setFocus();
        // Sent to the window and not to the view, so Qt delivers it to the combo box that has the
        // focus.
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        break;
      case End::RightButton:
        // The left button is still down here, as when a user presses the other button in the
        // middle of a drag.
        QTest::mousePress(form->zoomBox, Qt::RightButton, Qt::NoModifier, onPage);
        break;
      case End::WindowLeft: {
        // Sent straight to the view, so the test needs no second window to take the activation
        // away.
        QEvent left(QEvent::WindowDeactivate);
        QApplication::sendEvent(form->zoomBox, &left);
        break;
      }
    }
    EXPECT_FALSE(form->zoomBox->Dragging());
    EXPECT_FALSE(PromptShown());
    // The buttons come up only after the drag has ended. These late releases over the page must
    // not count as a drop, which would move the origin from 500, 500.
    QTest::mouseRelease(form->zoomBox, Qt::LeftButton, Qt::NoModifier, onPage);
    QTest::mouseRelease(form->zoomBox, Qt::RightButton, Qt::NoModifier, onPage);
    EXPECT_EQ(ks->GetOrigin().x, 500);
    EXPECT_EQ(ks->GetOrigin().y, 500);
    MoveTo(origin);
    EXPECT_EQ(form->zoomBox->grab().toImage(), before);
  }
  EXPECT_TRUE(messages.empty());
}

// Ctrl pressed or released during a drag moves the image and the read-out at
// once, without a mouse move.
TEST_F(StatusWindowTest, CtrlDuringADragSnapsTheImageAndTheReadOutAtOnce) {
  TKoordinatniS* ks = AddKS({500, 500});
  form->zoomBox->ZoomTo(2);
  const QPoint origin = PixelOf(ks->GetOrigin());
  MoveTo(origin);
  // Chosen to end off the raster: 23 pixels up at about 1.3 page units each take y from 500 to
  // about 530, which snaps to 550, so the free and the snapped image differ visibly.
  const QPoint target = origin + QPoint(37, -23);
  TRealPoint page;
  ASSERT_TRUE(form->PageAt(target.x(), target.y(), page));
  const TRealPoint snapped{std::nearbyint(page.x / 50) * 50, std::nearbyint(page.y / 50) * 50};
  const char sep = RunSettings().DecimalSeparator;
  QTest::mousePress(form->zoomBox, Qt::LeftButton, Qt::NoModifier, origin);
  // Key events carry no position, so the cursor must already be on the target when Ctrl is pressed
  // and released.
  QCursor::setPos(form->zoomBox->mapToGlobal(target));
  QTest::mouseMove(form->zoomBox, target);
  const QImage free = form->zoomBox->grab().toImage();
  EXPECT_EQ(form->KoordPanel->text(), Mm(page.x, page.y, sep));
  QTest::keyPress(form->zoomBox, Qt::Key_Control, Qt::ControlModifier);
  EXPECT_EQ(form->snapPanel->text(), "LEPI");
  EXPECT_EQ(form->KoordPanel->text(), Mm(snapped.x, snapped.y, sep));
  EXPECT_NE(form->zoomBox->grab().toImage(), free);
  QTest::keyRelease(form->zoomBox, Qt::Key_Control, Qt::NoModifier);
  EXPECT_EQ(form->KoordPanel->text(), Mm(page.x, page.y, sep));
  // Releasing Ctrl must give back exactly the free picture, with no trace of the snapped image.
  EXPECT_EQ(form->zoomBox->grab().toImage(), free);
  QTest::mouseRelease(form->zoomBox, Qt::LeftButton, Qt::NoModifier, target);
  // Ctrl is up at the drop, so the origin takes the page point under the pointer unrounded.
  EXPECT_EQ(ks->GetOrigin().x, page.x);
  EXPECT_TRUE(messages.empty());
}

TEST_F(StatusWindowTest, ADropOutsideThePageMovesNothing) {
  TKoordinatniS* ks = AddKS({500, 500});
  form->zoomBox->ZoomTo(0);
  const QPoint origin = PixelOf(ks->GetOrigin());
  MoveTo(origin);
  ASSERT_EQ(form->zoomBox->DragMode(), TZoom::TDragMode::Automatic);
  // 10 mm to the right of the page. Unlike the refused drop above, this drag goes straight there
  // without a stop over the page.
  const QPoint outside = PixelOf({double(Picture().Prostor()->Width()) + 100, 500});
  QTest::mousePress(form->zoomBox, Qt::LeftButton, Qt::NoModifier, origin);
  QTest::mouseMove(form->zoomBox, outside);
  QTest::mouseRelease(form->zoomBox, Qt::LeftButton, Qt::NoModifier, outside);
  EXPECT_EQ(ks->GetOrigin().x, 500);
  EXPECT_EQ(ks->GetOrigin().y, 500);
  EXPECT_FALSE(PromptShown());
}

}  // namespace
