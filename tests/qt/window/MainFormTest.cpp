// The main window: its state at start, the zoom controls, the function keys,
// placing a coordinate system and the element commands.
#include "qt/ShownPanel.h"
#include <QApplication>
#include <QInputMethodEvent>
#include <functional>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QThreadPool>
#include <QTimer>
#include <QAction>
#include <QToolButton>

#include "qt/controls/Mysgrid.h"
#include "qt/editing/Ceditor.h"
#include "qt/editing/NapisEditor.h"
#include "qt/editing/Ueditors.h"
#include "qt/window/MessageBoxes.h"
#include "qt/window/RunWindow.h"
#include "qt/window/StatusLine.h"
#include "qt/zoom/Prompt.h"
#include "WindowFixture.h"

namespace {

// Started with a document, the window shows the document's page fitted into
// the view with the panel of its selection, made once: no panel is made first
// for the empty picture that the document replaces at once. A document that
// cannot be read leaves the new picture with nothing selected, and says so.
// Until the first paint Qt's painter has one worker thread; what waits for
// the first paint runs once, after it, and the workers come back.
TEST(StartTest, OnePainterWorkerPaintsTheFirstPageThenAllComeBack) {
  QThreadPool* const pool = QThreadPool::globalInstance();
  const int all = pool->maxThreadCount();
  OnePainterWorkerUntilFirstPaint();
  int runs = 0;
  RunAfterFirstPaint([&runs] { ++runs; });
  EXPECT_EQ(pool->maxThreadCount(), 1);
  EXPECT_EQ(runs, 0);
  QWidget window;
  window.resize(200, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&runs] { return runs > 0; }));
  EXPECT_EQ(pool->maxThreadCount(), all);
  window.repaint();
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

TEST(StartWithDocumentTest, MakesOnePanelForTheDocumentOrNoneWhenItCannotBeRead) {
  RegisterElementClasses();
  TSettingsScope keepSettings;
  const auto panelsMade = [] {
    int made = 0;
    for (const QWidget* w : QApplication::allWidgets()) made += w->objectName() == "ProstorEditor";
    return made;
  };
  struct TCase {
    const char* document;
    bool readable;
  };
  for (const TCase& c : {TCase{VEZLA_FIXTURES "/funkcija.vez", true}, TCase{VEZLA_FIXTURES "/missing.vez", false}}) {
    SCOPED_TRACE(c.document);
    std::vector<std::string> messages;
    TMessageScope recorder{[&messages](const std::string& text) { messages.push_back(text); }};
    // Panels of earlier windows go first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int before = panelsMade();
    {
      TMainForm form;
      form.ShowWithDocument(QString::fromUtf8(c.document));
      EXPECT_EQ(messages.size(), c.readable ? 0u : 1u);
      EXPECT_EQ(panelsMade() - before, c.readable ? 1 : 0);
      if (c.readable) {
        EXPECT_EQ(form.Slika().FileName, c.document);
        ASSERT_NE(form.Editor, nullptr);
        EXPECT_EQ(form.Editor->Element, form.Slika().Prostor());
        EXPECT_EQ(form.cbZoom->currentText(), "cela slika");
      } else {
        EXPECT_EQ(form.Editor, nullptr);
        EXPECT_EQ(form.Slika().Selected(), nullptr);
      }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(WindowTest, StartsWithANewPictureFittedIntoTheView) {
  EXPECT_EQ(form->windowTitle(), "Vezla -  nov graf");
  EXPECT_TRUE(form->sbProstor->isChecked());
  EXPECT_FALSE(form->sbKoordinatniS->isChecked());
  for (QToolButton* b : {form->sbFunkcija, form->sbTocke, form->sbDelete, form->sbSaveData})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  for (QToolButton* b : {form->sbProstor, form->sbKoordinatniS, form->sbNext, form->sbLoadData})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_EQ(Items(), std::vector<std::string>{"Prostor"});
  EXPECT_EQ(form->cbObjekti->currentIndex(), 0);
  EXPECT_EQ(form->cbZoom->currentText(), "cela slika");

  // The space editor's panel is in the tool box.
  ASSERT_NE(form->Editor, nullptr);
  ASSERT_NE(form->Editor->Box, nullptr);
  EXPECT_EQ(form->Editor->Box, ShownPanel<TProstorPanel>());
  EXPECT_EQ(form->Editor->Box->parentWidget(), form->ToolBox->widget());

  // Fitted: both corners of the page are in the view, and one of its sides
  // nearly fills it.
  const TProstor& space = *Picture().Prostor();
  const QPoint low = PixelOf({0, 0});
  const QPoint high = PixelOf({double(space.Width()), double(space.Height())});
  // The page's edges may fall on the pixel just past the view's last one.
  const QRect view = form->zoomBox->rect().adjusted(0, 0, 1, 1);
  EXPECT_TRUE(view.contains(low)) << low.x() << "," << low.y();
  EXPECT_TRUE(view.contains(high)) << high.x() << "," << high.y();
  EXPECT_GE(std::max(double(high.x() - low.x()) / view.width(), double(low.y() - high.y()) / view.height()),
            0.98);
}

TEST_F(WindowTest, ZoomButtonsStepByAQuarterBetweenAQuarterAndTenfold) {
  const struct {
    double from;
    bool in;
    double to;
    const char* text;  // the combo's text afterwards; null: unchanged
  } steps[] = {
      {1.0, true, 1.25, "125%"}, {1.10, true, 1.25, "125%"}, {1.0, false, 0.75, "75%"},
      {0.25, false, 0.25, nullptr}, {10.0, true, 10.0, nullptr}, {9.8, true, 10.0, "1000%"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::to_string(s.from) + (s.in ? " in" : " out"));
    form->zoomBox->ZoomTo(s.from);
    form->cbZoom->setEditText("x");
    QTest::mouseClick(s.in ? form->sbZoomIN : form->SpeedButton3, Qt::LeftButton);
    EXPECT_NEAR(form->zoomBox->GetZoom(), s.to, 1e-9);
    EXPECT_EQ(form->cbZoom->currentText(), s.text ? QString(s.text) : QString("x"));
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, ZoomComboAppliesATypedNumberOnReturnAndAChosenItemAtOnce) {
  QLineEdit* edit = form->cbZoom->lineEdit();
  form->zoomBox->ZoomTo(2);
  edit->setFocus();
  edit->clear();
  // Only digits are typed, at most three.
  QTest::keyClicks(edit, "7a5%");
  EXPECT_EQ(edit->text(), "75");
  EXPECT_NEAR(form->zoomBox->GetZoom(), 2, 1e-9);  // typing alone does not zoom
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_NEAR(form->zoomBox->GetZoom(), 0.75, 1e-9);
  edit->clear();
  QTest::keyClicks(edit, "12345");
  EXPECT_EQ(edit->text(), "123");
  QTest::keyClick(edit, Qt::Key_Enter);
  EXPECT_NEAR(form->zoomBox->GetZoom(), 1.23, 1e-9);

  const int item200 = form->cbZoom->findText("200%");
  form->cbZoom->setCurrentIndex(item200);
  emit form->cbZoom->activated(item200);
  EXPECT_NEAR(form->zoomBox->GetZoom(), 2, 1e-9);

  const double fitted = [&] {
    form->zoomBox->ZoomTo(0);
    return form->zoomBox->GetZoom();
  }();
  form->zoomBox->ZoomTo(3);
  const int whole = form->cbZoom->findText("cela slika");
  form->cbZoom->setCurrentIndex(whole);
  emit form->cbZoom->activated(whole);
  EXPECT_NEAR(form->zoomBox->GetZoom(), fitted, 1e-9);
  EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, ZoomComboFiltersKeysToTheComboAndInputMethodText) {
  QLineEdit* edit = form->cbZoom->lineEdit();
  form->zoomBox->ZoomTo(2);
  // On a real display the keys reach the combo, which hands them on.
  form->cbZoom->setFocus();
  edit->clear();
  QTest::keyClicks(form->cbZoom, "7a5%");
  EXPECT_EQ(edit->text(), "75");
  QTest::keyClick(form->cbZoom, Qt::Key_Return);
  EXPECT_NEAR(form->zoomBox->GetZoom(), 0.75, 1e-9);

  const struct {
    const char* commit;
    const char* text;
  } composed[] = {{"12", "12"}, {"x", "12"}, {"3x4", "123"}, {"3", "123"}, {"4", "123"}};
  edit->clear();
  for (const auto& c : composed) {
    QInputMethodEvent event;
    event.setCommitString(c.commit);
    QCoreApplication::sendEvent(edit, &event);
    EXPECT_EQ(edit->text(), c.text) << c.commit;
  }

  // Return applies what the window itself showed there; such a text is
  // replaced as a whole, never edited into something that is no zoom.
  const double fitted = [&] {
    form->zoomBox->ZoomTo(0);
    return form->zoomBox->GetZoom();
  }();
  form->zoomBox->ZoomTo(3);
  form->cbZoom->setEditText("cela slika");
  QTest::keyClick(form->cbZoom, Qt::Key_Return);
  EXPECT_NEAR(form->zoomBox->GetZoom(), fitted, 1e-9);
  form->cbZoom->setEditText("250%");
  QTest::keyClick(edit, Qt::Key_Enter);
  EXPECT_NEAR(form->zoomBox->GetZoom(), 2.5, 1e-9);
  form->cbZoom->setEditText("cela slika");
  edit->selectAll();
  QTest::keyClicks(edit, "40");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_NEAR(form->zoomBox->GetZoom(), 0.4, 1e-9);
  EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, ZoomComboEditsAnyTextAndAppliesItsRulesOnReturn) {
  QLineEdit* edit = form->cbZoom->lineEdit();
  const struct {
    const char* shown;  // put there by the window
    int caret;          // from the end
    std::vector<int> keys;
    const char* typed;
    const char* text;
    double zoom;        // after Return; 0: "Nepravilna vrednost!"
  } rows[] = {
      {"cela slika", 0, {Qt::Key_Backspace}, "", "cela slik", 0},
      {"125%", 1, {Qt::Key_Backspace}, "", "12%", 0.12},
      {"125%", 4, {Qt::Key_Delete}, "", "25%", 0.25},
      {"125%", 1, {Qt::Key_Backspace, Qt::Key_Backspace}, "7x", "17%", 0.17},
      {"125%", 1, {}, "9", "125%", 1.25},  // a fourth digit is not taken
      {"cela slika", 0, {}, "7", "cela slika7", 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.shown) + " -> " + r.text);
    form->zoomBox->ZoomTo(3);
    messages.clear();
    form->cbZoom->setFocus();
    form->cbZoom->setEditText(r.shown);
    edit->setCursorPosition(edit->text().size() - r.caret);
    for (int key : r.keys) QTest::keyClick(form->cbZoom, static_cast<Qt::Key>(key));
    QTest::keyClicks(form->cbZoom, r.typed);
    EXPECT_EQ(edit->text(), r.text);
    QTest::keyClick(form->cbZoom, Qt::Key_Return);
    if (r.zoom == 0) {
      EXPECT_EQ(messages, std::vector<std::string>{"Nepravilna vrednost!"});
      EXPECT_NEAR(form->zoomBox->GetZoom(), 3, 1e-9);
    } else {
      EXPECT_TRUE(messages.empty());
      EXPECT_NEAR(form->zoomBox->GetZoom(), r.zoom, 1e-9);
    }
  }
}

// A box raised while no window is active (the window closing, another box
// just gone) goes over the program's window, not to the middle of the screen.
TEST_F(WindowTest, MessageBoxesGoOverTheWindowWhenNoWindowIsActive) {
  const MessageFunction recorder = SetMessageFunction({});
  const QuestionFunction asker = SetQuestionFunction({});
  InstallMessageBoxes();
  std::vector<QWidget*> parents;
  auto answerNextBox = [&] {
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QTimer::singleShot(0, [&] {
      ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }));
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      parents.push_back(box->parentWidget());
      box->reject();
    });
  };
  answerNextBox();
  ShowMessage("Manjka zaklepaj");
  answerNextBox();
  AskYesNo("?");
  EXPECT_EQ(parents, (std::vector<QWidget*>{form.get(), form.get()}));
  SetMessageFunction(recorder);
  SetQuestionFunction(asker);
}

TEST_F(WindowTest, ZoomTextsThatAreNoNumberAreRefused) {
  form->zoomBox->ZoomTo(2);
  for (const char* text : {"%", "abc", "1e", "--5"}) {
    SCOPED_TRACE(text);
    messages.clear();
    form->ApplyZoomText(text);
    EXPECT_EQ(messages, std::vector<std::string>{"Nepravilna vrednost!"});
    EXPECT_NEAR(form->zoomBox->GetZoom(), 2, 1e-9);
  }
  messages.clear();
  form->ApplyZoomText("");
  form->ApplyZoomText("  CELA SLIKA ");
  EXPECT_TRUE(messages.empty());
  form->ApplyZoomText(" 150% ");
  EXPECT_NEAR(form->zoomBox->GetZoom(), 1.5, 1e-9);
}

// While the zoom field says "cela slika", every new size of the view fits
// the page again; at a zoom of its own the zoom stays.
TEST_F(WindowTest, TheWholePageStaysFittedAtEveryNewSize) {
  form->zoomAllClick();
  const struct {
    QSize window;
  } rows[] = {{{1300, 900}}, {{760, 520}}, {{1500, 640}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.window.width());
    form->resize(r.window);
    ASSERT_TRUE(QTest::qWaitFor([&] {
      TZoomMapping m = form->zoomBox->ZoomCanvas().Mapping();
      m.SetViewSize(form->zoomBox->width(), form->zoomBox->height());
      return form->zoomBox->GetZoom() == m.FitZoom(Picture().Prostor()->Width(), Picture().Prostor()->Height());
    }));
    EXPECT_EQ(form->zoomBox->ZoomCanvas().Origin(), (TPoint{0, 0}));
    EXPECT_EQ(form->cbZoom->currentText(), "cela slika");
  }
  form->cbZoom->setCurrentIndex(-1);
  form->cbZoom->setEditText("200%");
  form->ApplyZoomText(form->cbZoom->currentText());
  form->resize(1100, 800);
  QTest::qWait(20);
  EXPECT_EQ(form->zoomBox->GetZoom(), 2);
}

// Ctrl pressed in the window and released while another window had the
// keyboard (the box of a Ctrl+S that a field stopped): when the window is
// active again, or at the next mouse move, the snapping is over, and the
// read-out says so at once. The snapping of the origin selection, which no
// Ctrl switched on, stays.
TEST_F(WindowTest, ACtrlReleasedInAnotherWindowEndsTheSnappingOnReturn) {
  form->zoomBox->ZoomTo(2);
  const QPoint pixel = PixelOf({523, 388});
  QCursor::setPos(form->zoomBox->mapToGlobal(pixel));
  QTest::mouseMove(form->zoomBox, pixel);
  const QString mm = form->KoordPanel->text();
  QEvent activate(QEvent::WindowActivate);
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"activated", [&] { QApplication::sendEvent(form.get(), &activate); }},
      {"mouse move",
       [&] {
         QTest::mouseMove(form->zoomBox, pixel + QPoint(1, 0));
         QTest::mouseMove(form->zoomBox, pixel);
       }},
  };
  for (const auto& [way, back] : ways) {
    SCOPED_TRACE(way);
    QTest::keyPress(form->zoomBox, Qt::Key_Control, Qt::ControlModifier);
    ASSERT_TRUE(form->Snap());
    ASSERT_NE(form->KoordPanel->text(), mm);
    QWidget box;
    QTest::keyRelease(&box, Qt::Key_Control);
    ASSERT_TRUE(form->Snap());
    back();
    EXPECT_FALSE(form->Snap());
    EXPECT_TRUE(form->snapPanel->text().isEmpty());
    EXPECT_EQ(form->KoordPanel->text(), mm);
  }

  Key(Qt::Key_F6);
  ASSERT_TRUE(form->Snap());
  for (const auto& [way, back] : ways) {
    back();
    EXPECT_TRUE(form->Snap()) << way;
    EXPECT_EQ(form->snapPanel->text(), "LEPI") << way;
  }
  QTest::mouseClick(form->zoomBox, Qt::RightButton, Qt::NoModifier, pixel);
  EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, F6PlacesACoordinateSystemByALeftClickOnTheFiveMillimetreRaster) {
  Key(Qt::Key_F6);
  EXPECT_TRUE(form->zoomBox->Selecting());
  EXPECT_TRUE(PromptShown());
  EXPECT_EQ(form->HintPanel->text(), "Izberi koordinatno izhodišče");
  EXPECT_TRUE(form->HintPanel->font().bold());
  EXPECT_EQ(form->snapPanel->text(), "LEPI");
  // The button of the selected element (the space) is down again.
  EXPECT_TRUE(form->sbProstor->isChecked());

  // A second start while one runs is refused; the running one goes on.
  Key(Qt::Key_F6);
  EXPECT_EQ(messages, std::vector<std::string>{"Izbira ze poteka"});
  EXPECT_TRUE(form->zoomBox->Selecting());

  const QPoint click = PixelOf({523, 388});
  TRealPoint page;
  form->PageAt(click.x(), click.y(), page);
  QTest::mouseClick(form->zoomBox, Qt::LeftButton, Qt::NoModifier, click);
  EXPECT_FALSE(form->zoomBox->Selecting());
  EXPECT_FALSE(PromptShown());
  EXPECT_TRUE(form->snapPanel->text().isEmpty());
  auto* ks = dynamic_cast<TKoordinatniS*>(Picture().Selected());
  ASSERT_NE(ks, nullptr);
  EXPECT_EQ(ks->GetOrigin().x, std::nearbyint(page.x / 50) * 50);
  EXPECT_EQ(ks->GetOrigin().y, std::nearbyint(page.y / 50) * 50);
  EXPECT_EQ(std::fmod(ks->GetOrigin().x, 50), 0);
  EXPECT_TRUE(form->sbKoordinatniS->isChecked());
  EXPECT_TRUE(form->sbFunkcija->isEnabled());
  EXPECT_TRUE(form->sbTocke->isEnabled());
  EXPECT_EQ(Items(), (std::vector<std::string>{"Prostor", "Koordinatni sistem"}));
  EXPECT_EQ(form->cbObjekti->currentText(), "Koordinatni sistem");
}

TEST_F(WindowTest, F11PlacesALabelByALeftClickAndOpensItsPanelToTypeIn) {
  Key(Qt::Key_F11);
  EXPECT_TRUE(form->zoomBox->Selecting());
  EXPECT_EQ(form->HintPanel->text(), "Izberi mesto napisa");
  const QPoint click = PixelOf({523, 388});
  TRealPoint page;
  form->PageAt(click.x(), click.y(), page);
  QTest::mouseClick(form->zoomBox, Qt::LeftButton, Qt::NoModifier, click);
  EXPECT_FALSE(form->zoomBox->Selecting());
  auto* label = dynamic_cast<TNapis*>(Picture().Selected());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x(), std::nearbyint(page.x / 50) * 50);
  EXPECT_EQ(label->y(), std::nearbyint(page.y / 50) * 50);
  EXPECT_EQ(label->napis(), "Napis");
  EXPECT_TRUE(form->sbNapis->isChecked());
  EXPECT_TRUE(form->sbDelete->isEnabled());
  EXPECT_EQ(form->Editor->Box, ShownPanel<TNapisPanel>());
  EXPECT_TRUE(ShownPanel<TNapisPanel>()->napisBesedilo->hasFocus());
  EXPECT_EQ(Items(), (std::vector<std::string>{"Prostor", "Napis"}));
  // What is typed replaces the text; Delete takes the label away again.
  QTest::keyClicks(ShownPanel<TNapisPanel>()->napisBesedilo, "Prosti pad");
  QTest::keyClick(ShownPanel<TNapisPanel>()->napisBesedilo, Qt::Key_Return);
  EXPECT_EQ(label->napis(), "Prosti pad");
  form->Action(TCommand::Delete)->trigger();
  EXPECT_EQ(Picture().NextOfClass<TNapis>(nullptr), nullptr);
  EXPECT_EQ(Items(), (std::vector<std::string>{"Prostor"}));
}

TEST_F(WindowTest, ARightClickEndsTheOriginSelectionWithoutACoordinateSystem) {
  form->zoomBox->ZoomTo(2);
  // A pointer off the 5 mm raster, still over the view.
  const QPoint pixel = PixelOf({523, 388});
  // Moved there from beside it: a move to where the pointer already is (an
  // earlier test may have left it there) is no move at all.
  QCursor::setPos(form->zoomBox->mapToGlobal(pixel));
  QTest::mouseMove(form->zoomBox, pixel + QPoint(1, 1));
  QTest::mouseMove(form->zoomBox, pixel);
  TRealPoint page;
  ASSERT_TRUE(form->PageAt(pixel.x(), pixel.y(), page));
  const QString mm = form->KoordPanel->text();
  ASSERT_FALSE(mm.isEmpty());
  const QString snappedMm = "  " + FormatTwoDecimals(std::nearbyint(page.x / 50) * 5, RunSettings().DecimalSeparator) + " mm " +
                            FormatTwoDecimals(std::nearbyint(page.y / 50) * 5, RunSettings().DecimalSeparator) + " mm ";
  ASSERT_NE(mm, snappedMm);

  // F6 switches snapping on, and the read-out follows at once.
  Key(Qt::Key_F6);
  ASSERT_TRUE(form->zoomBox->Selecting());
  EXPECT_EQ(form->KoordPanel->text(), snappedMm);

  QTest::mouseClick(form->zoomBox, Qt::RightButton, Qt::NoModifier, pixel);
  EXPECT_FALSE(form->zoomBox->Selecting());
  EXPECT_EQ(Picture().NextOfClass<TKoordinatniS>(nullptr), nullptr);
  EXPECT_TRUE(form->sbProstor->isChecked());
  EXPECT_FALSE(form->sbKoordinatniS->isChecked());
  // The snapping stays, through the release and the next mouse moves, until
  // Ctrl is next pressed or released.
  for (const QPoint at : {pixel, pixel + QPoint(1, 0), pixel}) {
    QTest::mouseMove(form->zoomBox, at);
    EXPECT_EQ(form->snapPanel->text(), "LEPI");
    EXPECT_TRUE(form->Snap());
  }
  EXPECT_EQ(form->KoordPanel->text(), snappedMm);
  QTest::keyPress(form->zoomBox, Qt::Key_Control, Qt::ControlModifier);
  EXPECT_EQ(form->snapPanel->text(), "LEPI");
  QTest::keyRelease(form->zoomBox, Qt::Key_Control);
  EXPECT_TRUE(form->snapPanel->text().isEmpty());
  EXPECT_EQ(form->KoordPanel->text(), mm);
  EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, FunctionKeysActLikeTheirButtons) {
  // Without a coordinate system F7 is refused; F8 never adds a point set.
  Key(Qt::Key_F7);
  EXPECT_EQ(messages, std::vector<std::string>{});  // the button is up: its handler does nothing
  EXPECT_TRUE(form->sbProstor->isChecked());
  QTest::mouseClick(form->sbTocke, Qt::LeftButton);  // disabled: no click
  form->sbTockeClick();
  EXPECT_EQ(messages, std::vector<std::string>{"Koordinatni sistem ni izbran!"});
  messages.clear();

  TKoordinatniS* first = AddKS({300, 300});
  TKoordinatniS* second = AddKS({1000, 800});
  Picture().SetSelected(Picture().Prostor());
  Key(Qt::Key_F8);
  EXPECT_EQ(Picture().NextOfClass<TTocke>(nullptr), nullptr);
  EXPECT_EQ(Picture().Selected(), Picture().Prostor());

  // F6 cycles through the coordinate systems.
  Key(Qt::Key_F6);
  EXPECT_EQ(Picture().Selected(), first);
  Key(Qt::Key_F6);
  EXPECT_EQ(Picture().Selected(), second);
  Key(Qt::Key_F6);
  EXPECT_EQ(Picture().Selected(), first);
  EXPECT_TRUE(form->sbKoordinatniS->isChecked());

  // F7 adds a function in the selected coordinate system.
  Key(Qt::Key_F7);
  auto* f = dynamic_cast<TFunkcija*>(Picture().Selected());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->KS(), first);
  EXPECT_TRUE(form->sbFunkcija->isChecked());
  EXPECT_TRUE(form->sbDelete->isEnabled());
  EXPECT_EQ(form->Editor->Box, ShownPanel<TFunkcijaPanel>());

  // F10 and F9 walk the listed elements, wrapping.
  const std::vector<std::string> order = {"Prostor", "Koordinatni sistem", "Koordinatni sistem 2", "Funkcija"};
  EXPECT_EQ(Items(), order);
  Key(Qt::Key_F10);
  EXPECT_EQ(Picture().Selected(), Picture().Prostor());
  EXPECT_TRUE(form->sbProstor->isChecked());
  Key(Qt::Key_F9);
  EXPECT_EQ(Picture().Selected(), f);
  Key(Qt::Key_F9);
  EXPECT_EQ(Picture().Selected(), second);
  EXPECT_EQ(form->cbObjekti->currentText(), "Koordinatni sistem 2");
  Key(Qt::Key_F5);
  EXPECT_EQ(Picture().Selected(), Picture().Prostor());
  EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, ElementListSelectsWhatTheUserChoosesAndRefillsQuietly) {
  TKoordinatniS* ks = AddKS({300, 300});
  QTest::mouseClick(form->sbFunkcija, Qt::LeftButton);
  auto* f = dynamic_cast<TFunkcija*>(Picture().Selected());
  ASSERT_NE(f, nullptr);
  // Refilling the list for the new function kept the new function selected.
  EXPECT_EQ(form->cbObjekti->currentText(), "Funkcija");

  form->cbObjekti->setCurrentIndex(1);
  emit form->cbObjekti->activated(1);
  EXPECT_EQ(Picture().Selected(), ks);
  EXPECT_TRUE(form->sbKoordinatniS->isChecked());
  EXPECT_EQ(form->Editor->Box, ShownPanel<TKoordinatniSPanel>());

  // Deleting the function selects the element after it (the space).
  Picture().SetSelected(f);
  QTest::mouseClick(form->sbDelete, Qt::LeftButton);
  EXPECT_EQ(Picture().Selected(), Picture().Prostor());
  EXPECT_EQ(Items(), (std::vector<std::string>{"Prostor", "Koordinatni sistem"}));
  EXPECT_FALSE(form->sbDelete->isEnabled());
  EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, ToolButtonsCarryShortAndLongHints) {
  EXPECT_EQ(form->sbProstor->toolTip(), "Prostor");
  EXPECT_EQ(form->sbProstor->statusTip(), "F5 - Lastnosti prostora in vezla");
  EXPECT_EQ(form->sbZoomIN->statusTip(), " Povečaj povečavo");
  EXPECT_TRUE(form->sbDelete->toolTip().isEmpty());
  EXPECT_EQ(form->sbDelete->statusTip(), "Briši izbrani objekt");
  EXPECT_TRUE(form->sbInfo->statusTip().isEmpty());
  for (QToolButton* b : form->ToolBar->findChildren<QToolButton*>())
    EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
}

}  // namespace

namespace {

TEST_F(WindowTest, APanelThatCannotStoreItsInputKeepsItsElementSelected) {
  TKoordinatniS* ks = AddKS({300, 300});
  ASSERT_EQ(form->Editor->Box, ShownPanel<TKoordinatniSPanel>());
  ShownPanel<TKoordinatniSPanel>()->ProstorIX->setText("abc");
  QTest::mouseClick(form->sbProstor, Qt::LeftButton);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(Picture().Selected(), ks);
  EXPECT_EQ(form->Editor->Box, ShownPanel<TKoordinatniSPanel>());
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->sbKoordinatniS->isChecked(); }));
  EXPECT_FALSE(form->sbProstor->isChecked());
  EXPECT_EQ(form->cbObjekti->currentText(), "Koordinatni sistem");
}

}  // namespace

namespace {

// Every way of leaving a panel whose field is refused: the message shows,
// the element stays selected, and the tool bar and the list show that
// element, not the one asked for.
TEST_F(WindowTest, ARefusedFieldKeepsTheToolBarOnTheSelectedElementWhicheverWayItIsLeft) {
  struct TWay {
    const char* name;
    std::function<void()> leave;
  };
  TKoordinatniS* ks = AddKS({300, 300});
  TFunkcija* f = TFunkcija::Create(&Picture(), ks);
  const TWay ways[] = {
      {"F10", [&] { Key(Qt::Key_F10); }},
      {"F9", [&] { Key(Qt::Key_F9); }},
      {"F6", [&] { Key(Qt::Key_F6); }},
      {"F7", [&] { Key(Qt::Key_F7); }},
      {"the function's list entry",
       [&] {
         const int i = form->cbObjekti->findData(QString::fromStdString(f->longName()));
         form->cbObjekti->setCurrentIndex(i);
         emit form->cbObjekti->activated(i);
       }},
      {"the coordinate system's button", [&] { QTest::mouseClick(form->sbKoordinatniS, Qt::LeftButton); }},
  };
  for (const TWay& way : ways) {
    SCOPED_TRACE(way.name);
    Picture().SetSelected(Picture().Prostor());
    ASSERT_TRUE(form->sbProstor->isChecked());
    ShownPanel<TProstorPanel>()->ProstorSirina->setText("abc");
    messages.clear();
    way.leave();
    EXPECT_EQ(messages, std::vector<std::string>{"'abc' ni veljavno število"});
    EXPECT_EQ(Picture().Selected(), Picture().Prostor());
    EXPECT_TRUE(form->sbProstor->isChecked());
    EXPECT_TRUE(form->ToolAction(TElementKind::Prostor)->isChecked());
    EXPECT_EQ(form->cbObjekti->currentText(), "Prostor");
    ShownPanel<TProstorPanel>()->ProstorSirina->setText("200");
  }
}

TEST_F(WindowTest, AHalfTypedGridRowStopsAChangeOfElementWithOneMessageNamingItsCell) {
  TTocke* points = TTocke::Create(&Picture(), AddKS({300, 300}));
  points->SetPoint(0, {1, 1});
  Picture().SetSelected(points);
  TMyGrid* g = ShownPanel<TTockePanel>()->MyGrid1;
  g->setFocus();
  g->MoveTo(0, 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClicks(QApplication::focusWidget(), "2");
  const struct {
    const char* how;
    std::function<void()> leave;
  } ways[] = {
      {"a click on another tool", [&] { QTest::mouseClick(form->sbProstor, Qt::LeftButton); }},
      {"F9", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9); }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.how);
    messages.clear();
    w.leave();
    QTest::qWait(20);
    EXPECT_EQ(messages, std::vector<std::string>{"napaka!\nVrstica 2, stolpec Y: manjka število."});
    EXPECT_EQ(Picture().Selected(), points);
  }
}

}  // namespace
