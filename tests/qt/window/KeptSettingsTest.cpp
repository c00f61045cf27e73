// The settings dialog's settings kept from run to run, and the screen's
// calibration for true size at 100 %.
#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

#include "WindowFixture.h"
#include "model/Document.h"
#include "qt/editing/Ceditor.h"
#include "qt/window/Nastavi.h"
#include "qt/window/StoredSettings.h"
#include "qt/zoom/ZoomPainter.h"
#include "view/Export.h"

namespace {

QSettings Store() { return QSettings(QStringLiteral("Vezla"), QStringLiteral("Vezla")); }

// Every test starts as a first start: nothing kept, the run at its defaults.
class KeptSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    Store().clear();
    RunSettings() = TRunSettings{};
  }
  void TearDown() override { Store().clear(); }
  TSettingsScope keep;
  std::vector<std::string> messages;
  TMessageScope recorder{[this](const std::string& text) { messages.push_back(text); }};
};

TEST_F(KeptSettingsTest, FirstStartHasTheDefaultsAndOkKeepsWhatANewRunReads) {
  LoadStoredSettings();
  {
    Tnastavitve dialog;
    dialog.show();
    EXPECT_FALSE(dialog.prozorna->isChecked());
    EXPECT_EQ(dialog.robKoliko->text(), "2");
    EXPECT_EQ(dialog.kakoBlizu->text(), "5");
    EXPECT_EQ(dialog.izmerjeno->text(), "100");
    EXPECT_NEAR(dialog.crta->Length(), 100 * dialog.logicalDpiX() / 25.4, 1e-9);
    EXPECT_EQ(RunSettings().ScreenPixelsPerMm, 0);

    dialog.prozorna->setChecked(true);
    dialog.robKoliko->setText("7");
    dialog.kakoBlizu->setText("3");
    dialog.izmerjeno->setText("90");
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    ASSERT_TRUE(messages.empty()) << messages.front();
  }
  const double calibration = RunSettings().ScreenPixelsPerMm;
  EXPECT_GT(calibration, 0);

  // The next run starts at the defaults and reads what this one kept.
  RunSettings() = TRunSettings{};
  LoadStoredSettings();
  EXPECT_TRUE(RunSettings().ExportTransparent);
  EXPECT_EQ(RunSettings().ExportBorder, 70);
  EXPECT_EQ(RunSettings().GridMinPixels, 3);
  EXPECT_DOUBLE_EQ(RunSettings().ScreenPixelsPerMm, calibration);
  Tnastavitve dialog;
  dialog.show();
  EXPECT_TRUE(dialog.prozorna->isChecked());
  EXPECT_EQ(dialog.robKoliko->text(), "7");
  EXPECT_EQ(dialog.kakoBlizu->text(), "3");
  // The line is now drawn at the calibration and measures 100 mm.
  EXPECT_EQ(dialog.izmerjeno->text(), "100");
  EXPECT_NEAR(dialog.crta->Length(), 100 * calibration, 1e-9);

  // A view made after the start shows the page at the kept calibration.
  TZoom view;
  view.resize(400, 300);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  EXPECT_NEAR(view.ZoomCanvas().UnitPixelsX(), calibration / 10, 1e-9);
  EXPECT_NEAR(view.ZoomCanvas().UnitPixelsY(), calibration / 10, 1e-9);

  // No border is kept as none, not as the default.
  dialog.rob->setChecked(false);
  QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
  RunSettings() = TRunSettings{};
  LoadStoredSettings();
  EXPECT_EQ(RunSettings().ExportBorder, 0);
}

TEST_F(KeptSettingsTest, AStoredValueOutOfItsRangeKeepsTheDefault) {
  const struct {
    const char* key;
    QVariant value;
  } rows[] = {
      {"export/border", QStringLiteral("abc")}, {"export/border", -10},
      {"export/border", 15},                    {"export/border", 40000},
      {"view/gridMinPixels", 40000},            {"view/gridMinPixels", -1},
      {"view/screenPixelsPerMm", -2.5},         {"view/screenPixelsPerMm", QStringLiteral("x")},
      {"view/screenPixelsPerMm", 1e6},          {"view/screenPixelsPerMm", QStringLiteral("nan")},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.key) + " = " + r.value.toString().toStdString());
    Store().clear();
    Store().setValue(QString::fromLatin1(r.key), r.value);
    RunSettings() = TRunSettings{};
    LoadStoredSettings();
    EXPECT_EQ(RunSettings().ExportBorder, 20);
    EXPECT_EQ(RunSettings().GridMinPixels, 5);
    EXPECT_EQ(RunSettings().ScreenPixelsPerMm, 0);
  }
}

TEST_F(KeptSettingsTest, TheMeasuredLengthIsAPlainNumberOfMillimetresInRange) {
  const struct {
    const char* text;
    double mm;  // 0: refused
  } rows[] = {
      {"90", 90},  {"90,5", 90.5}, {"90.5", 90.5}, {"25", 25}, {"400", 400}, {"24.9", 0},
      {"401", 0},  {"", 0},        {"0", 0},       {"-90", 0}, {"9a", 0},    {"1,2,3", 0},
      {",5", 0},   {"90,", 0},     {"1e2", 0},     {"9 0", 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    const auto mm = Tnastavitve::MeasuredLength(QString::fromUtf8(r.text));
    EXPECT_EQ(mm.value_or(0), r.mm);
  }
  // The dialog refuses such a length with its message and stays open.
  Tnastavitve dialog;
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  dialog.izmerjeno->setText(" 9a ");
  QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
  EXPECT_EQ(messages, std::vector<std::string>{"Vnesi izmerjeno dolžino črte v milimetrih, od 25 do 400!"});
  EXPECT_EQ(dialog.izmerjeno->text(), "9a");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.izmerjeno->hasFocus());
  EXPECT_EQ(RunSettings().ScreenPixelsPerMm, 0);
  EXPECT_FALSE(Store().contains(QStringLiteral("view/screenPixelsPerMm")));
}

class CalibrationTest : public WindowTest {
 protected:
  void SetUp() override {
    Store().clear();
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    Store().clear();
  }
  // Opens the settings from the tool bar and, while the dialog is shown,
  // lets the test fill it; the dialog then closes with OK or cancel.
  void InSettings(const std::function<void(Tnastavitve&)>& fill, bool ok = true) {
    QTimer::singleShot(0, form.get(), [&] {
      Tnastavitve& d = *form->nastavitve;
      fill(d);
      QTest::mouseClick(ok ? d.BitBtn1 : d.BitBtn2, Qt::LeftButton);
    });
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
  }
  double Unit() const { return form->zoomBox->ZoomCanvas().UnitPixelsX(); }
  // The page-unit height of the axis numbers as the last paint drew them,
  // and their pixel size on screen.
  std::pair<int, int> LabelSize() {
    form->zoomBox->Invalidate();
    form->zoomBox->grab();
    const TZoomCanvas& canvas = form->zoomBox->ZoomCanvas();
    return {canvas.Font.HeightUnits(), TZoomPainter::ToQFont(canvas.Font, canvas.Mapping()).pixelSize()};
  }
};

TEST_F(CalibrationTest, NinetyMillimetresForTheLineMakeTheViewLargerAndResetUndoesIt) {
  AddKS({300, 300});
  const double before = Unit();
  const int visibleBefore = form->zoomBox->ZoomCanvas().Mapping().VisibleWidth();
  const auto [labelUnits, labelPixels] = LabelSize();
  const std::vector<std::uint8_t> document = SaveDocumentBytes(Picture());
  const std::vector<std::uint8_t> metafile = ExportMetafile(Picture()).Metafile->Records;

  InSettings([](Tnastavitve& d) { d.izmerjeno->setText("90"); });
  ASSERT_TRUE(messages.empty()) << messages.front();
  EXPECT_NEAR(Unit(), before * 100 / 90, 1e-9);
  EXPECT_NEAR(form->zoomBox->ZoomCanvas().UnitPixelsY(), before * 100 / 90, 1e-9);
  EXPECT_NEAR(form->zoomBox->ZoomCanvas().Mapping().VisibleWidth(), visibleBefore * 0.9, 1.0);
  EXPECT_NEAR(Store().value(QStringLiteral("view/screenPixelsPerMm")).toDouble(), before * 10 * 100 / 90, 1e-9);
  // The numbers keep their size on the page and grow on screen with it; the
  // document and the export do not change.
  const auto [unitsAfter, pixelsAfter] = LabelSize();
  EXPECT_EQ(unitsAfter, labelUnits);
  EXPECT_NEAR(pixelsAfter, labelPixels * 100.0 / 90, 1.0);
  EXPECT_EQ(SaveDocumentBytes(Picture()), document);
  EXPECT_EQ(ExportMetafile(Picture()).Metafile->Records, metafile);

  // The next opening draws the line at the calibration; 100 mm keeps it.
  InSettings([&](Tnastavitve& d) {
    EXPECT_EQ(d.izmerjeno->text(), "100");
    EXPECT_NEAR(d.crta->Length(), 1000 * before * 100 / 90, 1e-6);
  });
  EXPECT_NEAR(Unit(), before * 100 / 90, 1e-9);

  // A reset that is cancelled changes nothing; a confirmed one restores the
  // logical inch and is kept as such.
  InSettings([](Tnastavitve& d) { QTest::mouseClick(d.ponastavi, Qt::LeftButton); }, false);
  EXPECT_NEAR(Unit(), before * 100 / 90, 1e-9);
  InSettings([&](Tnastavitve& d) {
    QTest::mouseClick(d.ponastavi, Qt::LeftButton);
    EXPECT_NEAR(d.crta->Length(), 1000 * before, 1e-6);
    EXPECT_EQ(d.izmerjeno->text(), "100");
  });
  EXPECT_EQ(Unit(), before);
  EXPECT_EQ(form->zoomBox->ZoomCanvas().Mapping().VisibleWidth(), visibleBefore);
  EXPECT_EQ(RunSettings().ScreenPixelsPerMm, 0);
  EXPECT_EQ(Store().value(QStringLiteral("view/screenPixelsPerMm")).toDouble(), 0);
  EXPECT_EQ(LabelSize(), std::make_pair(labelUnits, labelPixels));
}

TEST_F(CalibrationTest, TheScreensReportedSizeIsOfferedWhereItIsKnown) {
  InSettings([](Tnastavitve& d) {
    const auto suggested = d.SuggestedLength();
    EXPECT_EQ(d.poZaslonu->isEnabled(), suggested.has_value());
    if (!suggested) return;
    QTest::mouseClick(d.poZaslonu, Qt::LeftButton);
    // Shown to a tenth of a millimetre, as the user would type it.
    const auto typed = Tnastavitve::MeasuredLength(d.izmerjeno->text());
    ASSERT_TRUE(typed.has_value());
    EXPECT_NEAR(*typed, *suggested, 0.05);
  });
  EXPECT_TRUE(messages.empty());
}

}  // namespace

namespace {

// The window opens tall enough for the coordinate system's whole panel and
// wide enough for the whole tool bar where the screen has the room, and
// a window closed at another size and place opens there again.
TEST_F(KeptSettingsTest, TheWindowOpensAtItsLastSizeOrShowsTheWholePanel) {
  RegisterElementClasses();
  const QSize moved(1013, 707);
  {
    TMainForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* ks = TKoordinatniS::Create(&form.Slika(), {500, 500});
    form.Slika().SetSelected(ks);
    ASSERT_NE(form.Editor, nullptr);
    QWidget* box = form.Editor->Box;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.ToolBox->viewport()->height() >= box->geometry().bottom(); }));
    EXPECT_GE(form.ToolBox->viewport()->height(), box->geometry().bottom());
    EXPECT_FALSE(form.ToolBox->verticalScrollBar()->isVisible());
    // As wide as the whole tool bar, or as the screen where that is less
    // (the test screen is narrower than the tool bar).
    const QWidget* strip = form.ToolBar->findChild<QWidget*>("ToolStrip");
    ASSERT_NE(strip, nullptr);
    const int screen = form.screen()->availableGeometry().width();
    EXPECT_EQ(form.width(), std::min(strip->width(), screen)) << strip->width() << " " << screen;

    form.resize(moved);
    form.AskSaveChanges = [] { return TMainForm::TSaveAnswer::Discard; };
    EXPECT_TRUE(form.close());
  }
  EXPECT_FALSE(StoredWindowGeometry().isEmpty());
  TMainForm again;
  again.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
  EXPECT_EQ(again.size(), moved);
  again.AskSaveChanges = [] { return TMainForm::TSaveAnswer::Discard; };
}

}  // namespace
