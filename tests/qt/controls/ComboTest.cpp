// The line-width, colour and font combos picked and typed into as a user
// does, and their items as they are drawn.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "platform/ComboItems.h"
#include "qt/controls/Ccolor.h"
#include "qt/controls/Cfonts.h"
#include "qt/controls/Clinew.h"

namespace {

// A shown, active window holding one combo; count says how often the combo
// told its change and value what it held each time.
template <typename Combo>
class Shown {
 public:
  // The window has to be active before the combo asks for the focus, since keys are delivered only
  // to the focus widget of the active window. The checks here are EXPECTs because GoogleTest's
  // ASSERT macros return and cannot be used in a constructor.
  Shown() {
    auto* layout = new QVBoxLayout(&window);
    combo = new Combo;
    layout->addWidget(combo);
    window.resize(240, 80);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    combo->setFocus();
  }

  // Opens the list and clicks item index in it.
  void Pick(int index) {
    // The list is a window of its own and has to be exposed before its item rectangles are used.
    // visualRect answers in viewport coordinates, so the click goes to the viewport, and the item
    // must be in view without scrolling.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QRect item = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  }

  QWidget window;
  // Owned by window through its layout, and deleted with it.
  Combo* combo = nullptr;
};

// One item drawn as the open list draws it, on a white image.
QImage DrawnItem(const TDrawnCombo& combo, int index, int width = 160) {
  // RGB32 pixels read back with full alpha, as qRgb builds them, so the tests can compare colours
  // with plain equality.
  QImage image(width, combo.ItemHeight(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  combo.DrawItem(painter, image.rect(), index, false);
  return image;
}

// Counts the pixels of column x whose grey value is below 128, so the paler half of a smoothed
// edge does not count. On an item this is the thickness of a horizontal line.
int DarkPixelsInColumn(const QImage& image, int x) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) dark += qGray(image.pixel(x, y)) < 128;
  return dark;
}

// ColorToRGB has red in its lowest byte, while QRgb has it above green and blue. A value of
// 0x204060 gives red 0x60, green 0x40 and blue 0x20, which is 0xFF604020 as a QRgb.
QRgb ScreenRgb(TColor color) {
  const std::uint32_t rgb = ColorToRGB(color);
  return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Widths are whole tenths of the number shown. 13 is 2 away from 15 and 3 from 10, so it selects
// "1.5"; 12 is nearer to 10. A width beyond the list takes its last item, and -1 clears the
// selection and is read back as -1.
TEST(LineWCombo, WidthsSelectTheNearestItem) {
  TLineWCombo combo;
  const struct {
    int width;
    const char* text;  // nullptr: nothing selected
    int readBack;
  } rows[] = {{13, "1.5", 15}, {12, "1.0", 10}, {100, "2.0", 20}, {0, "0.0", 0}, {-1, nullptr, -1}};
  for (const auto& r : rows) {
    combo.SetSelectedLineWidth(r.width);
    EXPECT_EQ(combo.currentText(), r.text ? QString(r.text) : QString()) << r.width;
    EXPECT_EQ(combo.SelectedLineWidth(), r.readBack) << r.width;
  }
}

TEST(LineWCombo, UserPicksTellTheChangeProgramSetsDoNot) {
  Shown<TLineWCombo> shown;
  std::vector<int> told;
  shown.combo->OnChange = [&](QWidget* sender) {
    EXPECT_EQ(sender, shown.combo);
    told.push_back(shown.combo->SelectedLineWidth());
  };
  // Starting from width 1, Down goes to the next item, width 2, and item 11 is width 15. Only
  // these two steps may be told.
  shown.combo->SetSelectedLineWidth(1);
  EXPECT_TRUE(told.empty());
  QTest::keyClick(shown.combo, Qt::Key_Down);
  shown.Pick(11);
  EXPECT_EQ(told, (std::vector<int>{2, 15}));
}

TEST(LineWCombo, SampleLinesAreAsThickAsOnPaper) {
  TLineWCombo combo;
  combo.setFont(PanelFont());
  // The counts fit widths in millimetres: item 11 is 1.5, and 1.5 / 25.4 * 96 = 5.67 rounds to 6
  // pixels. The thinnest items still get one pixel.
  const struct {
    int index;
    int pixels;  // at 96 pixels per inch
  } rows[] = {{0, 1}, {1, 1}, {2, 1}, {4, 2}, {7, 3}, {10, 4}, {11, 6}, {12, 8}};
  for (const auto& r : rows) {
    const QImage item = DrawnItem(combo, r.index);
    // The item is 160 pixels wide, so column 130 crosses the line and column 155 lies in the last
    // 12 pixels, 148 to 159, which stay empty.
    EXPECT_EQ(DarkPixelsInColumn(item, 130), r.pixels) << LineWidthItems()[r.index].text;
    EXPECT_EQ(DarkPixelsInColumn(item, 155), 0) << "the line stops 12 pixels before the end";
  }
}

TEST(ColorCombo, ColourOutsideTheListIsKeptUntilAPick) {
  Shown<TColorCombo> shown;
  std::vector<TColor> told;
  shown.combo->OnChange = [&](QWidget*) { told.push_back(shown.combo->selectedColor()); };
  // A colour with no item of its own shows the text of black, yet is read back unchanged, so
  // loading and saving a drawing does not alter it. Only a pick replaces it.
  shown.combo->SetSelectedColor(0x204060);
  EXPECT_EQ(shown.combo->currentText(), QString::fromUtf8("črna"));
  EXPECT_EQ(shown.combo->selectedColor(), 0x204060);
  EXPECT_TRUE(told.empty());
  shown.Pick(10);
  EXPECT_EQ(shown.combo->currentText(), "bela");
  EXPECT_EQ(told, std::vector<TColor>{0xFFFFFF});
  shown.combo->SetSelectedColor(clRed);
  EXPECT_EQ(shown.combo->currentText(), QString::fromUtf8("rdeča"));
  // The closed box shows the selected item's swatch too.
  shown.combo->clearFocus();
  const QImage box = shown.combo->grab().toImage().convertToFormat(QImage::Format_RGB32);
  bool red = false;
  // Searches the middle row for the first pure red pixel, because the swatch's distance from the
  // left edge of the box depends on the style's frame.
  for (int x = 0; x < box.width() && !red; ++x) red = box.pixel(x, box.height() / 2) == ScreenRgb(clRed);
  EXPECT_TRUE(red);
}

TEST(ColorCombo, EachSwatchHasItsColour) {
  TColorCombo combo;
  combo.setFont(PanelFont());
  // The swatch runs from x 3 to the width of "WWWW" less 11, and this is the mean of both ends:
  // with a text width of 60 it is (3 + 60 - 11) / 2 = 26. The font must be the combo's own.
  const int swatchMiddle = (3 + QFontMetrics(combo.font()).horizontalAdvance("WWWW") - 11) / 2;
  for (int i = 0; i < combo.count(); ++i) {
    const QImage item = DrawnItem(combo, i);
    EXPECT_EQ(item.pixel(swatchMiddle, item.height() / 2), ScreenRgb(ColorItems()[i].value))
        << ColorItems()[i].name;
    EXPECT_EQ(item.pixel(3, item.height() / 2), qRgb(0, 0, 0)) << "outline";
  }
}

// The open list draws its items through DrawItem at their own height, from
// its first opening on.
TEST(ColorCombo, TheOpenListDrawsTheSwatches) {
  Shown<TColorCombo> shown;
  shown.combo->setFont(PanelFont());
  shown.combo->showPopup();
  QAbstractItemView* view = shown.combo->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  // The item rectangles below are used directly as image positions, which holds while one widget
  // unit is one pixel of the grab.
  const QImage list = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int swatchMiddle = (3 + QFontMetrics(shown.combo->font()).horizontalAdvance("WWWW") - 11) / 2;
  for (int i : {0, 2, 5}) {
    const QRect item = view->visualRect(view->model()->index(i, 0));
    EXPECT_EQ(item.height(), shown.combo->ItemHeight()) << i;
    EXPECT_EQ(list.pixel(item.left() + swatchMiddle, item.center().y()), ScreenRgb(ColorItems()[i].value))
        << ColorItems()[i].name;
  }
  shown.combo->hidePopup();
}

// Fonts given before the first showing, as a panel gives them, reach the
// box's measure and the open list as they reach a plain combo's.
TEST(LineWCombo, FontsGivenBeforeShowingReachTheBoxAndTheList) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* drawn = new TLineWCombo;
  // An ordinary QComboBox with the same texts and fonts serves as the measure, so no sizes need to
  // be written down here.
  auto* plain = new QComboBox;
  for (int i = 0; i < drawn->count(); ++i) plain->addItem(drawn->itemText(i));
  for (QComboBox* combo : {static_cast<QComboBox*>(drawn), plain}) {
    SetOwnFont(combo, "MS Sans Serif");
    combo->setFont(PanelFont());
    layout->addWidget(combo);
  }
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(drawn->sizeHint(), plain->sizeHint());
  EXPECT_EQ(drawn->size(), plain->size());
  for (QComboBox* combo : {static_cast<QComboBox*>(drawn), plain}) {
    combo->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(combo->view()->window()));
    EXPECT_EQ(combo->view()->window()->font(), PanelFont());
    combo->hidePopup();
  }
  const QAbstractItemView* list = drawn->view();
  EXPECT_EQ(list->visualRect(list->model()->index(1, 0)).height(), drawn->ItemHeight());
  // Once shown, a new font reaches the measure and the open list at once.
  QFont larger = PanelFont();
  // The lists are closed by now and are not opened again, so the new font has to arrive without
  // another showPopup.
  larger.setPixelSize(17);
  drawn->setFont(larger);
  plain->setFont(larger);
  EXPECT_EQ(drawn->sizeHint(), plain->sizeHint());
  EXPECT_EQ(drawn->view()->window()->font(), larger);
}

TEST(FontSizeCombo, TypedSizesAreCorrectedAfterEveryEdit) {
  // The changes follow the keys that alter the text: "250" tells at 2, at 25 and when 250 becomes
  // 100, while in "1x5" the x is dropped silently and only 1 and 5 tell. Each row gets a new
  // combo, so no text carries over.
  const struct {
    const char* typed;
    const char* text;
    int changes;
  } rows[] = {
      {"250", "100", 3},
      {"007", "7", 3},
      {"a", "", 0},
      {"1x5", "15", 2},
      {"12\r", "12", 2},  // Enter adds nothing
  };
  for (const auto& r : rows) {
    Shown<TFontSizeCombo> shown;
    int changes = 0;
    shown.combo->onChange = [&](QWidget*) { ++changes; };
    QTest::keyClicks(shown.combo->lineEdit(), r.typed);
    EXPECT_EQ(shown.combo->currentText(), r.text) << r.typed;
    EXPECT_EQ(changes, r.changes) << r.typed;
  }
}

TEST(FontSizeCombo, EmptiedTextTellsNoChangeAndReadsZero) {
  Shown<TFontSizeCombo> shown;
  int changes = 0;
  shown.combo->onChange = [&](QWidget*) { ++changes; };
  shown.combo->SetSelectedFontSize(25);
  EXPECT_EQ(shown.combo->SelectedFontSize(), 25);
  EXPECT_EQ(changes, 0);
  // Emptying the field is silent, so an owner that listens only to onChange does not hear of it;
  // reading the size then gives 0.
  shown.combo->lineEdit()->selectAll();
  QTest::keyClick(shown.combo->lineEdit(), Qt::Key_Backspace);
  EXPECT_EQ(shown.combo->currentText(), "");
  EXPECT_EQ(shown.combo->SelectedFontSize(), 0);
  EXPECT_EQ(changes, 0);
  shown.Pick(1);
  EXPECT_EQ(shown.combo->SelectedFontSize(), 15);
  EXPECT_EQ(changes, 1);
}

TEST(FontNameCombo, TakesANameNoFontHasAndListsTheFontsSorted) {
  Shown<TFontNameCombo> shown;
  TFontNameCombo* combo = shown.combo;
  EXPECT_NE(combo->findText("Arial CE"), -1);  // through the program's substitutions
  // This font has to be installed on the machine that runs the test.
  EXPECT_NE(combo->findText("Liberation Serif"), -1);
  for (int i = 1; i < combo->count(); ++i) {
    EXPECT_LE(combo->itemText(i - 1).compare(combo->itemText(i), Qt::CaseInsensitive), 0);
  }
  std::vector<QString> told;
  combo->onChange = [&](QWidget*) { told.push_back(combo->SelectedFont()); };
  combo->SetSelectedFont("koFontName");
  EXPECT_TRUE(told.empty());
  combo->lineEdit()->selectAll();
  QTest::keyClicks(combo->lineEdit(), "Ni");
  QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(combo->SelectedFont(), "Ni");
  // One change for each typed letter and one more for Enter, although Enter leaves the text as it
  // was.
  EXPECT_EQ(told, (std::vector<QString>{"N", "Ni", "Ni"}));
  EXPECT_EQ(combo->findText("Ni"), -1);  // not added to the list
  // Loading a listed name after a typed one shows it and makes it the
  // current item of the list, without a change.
  const int listed = combo->findText("Arial CE");
  // A plain editable QComboBox keeps its index while text is typed. The index may therefore
  // already be the listed one when the name is loaded, and the typed "Xy" must give way all the
  // same.
  combo->setCurrentIndex(listed);
  combo->lineEdit()->selectAll();
  QTest::keyClicks(combo->lineEdit(), "Xy");
  told.clear();
  combo->SetSelectedFont("Arial CE");
  EXPECT_EQ(combo->SelectedFont(), "Arial CE");
  EXPECT_EQ(combo->currentIndex(), listed);
  combo->SetSelectedFont("Times New Roman CE");
  EXPECT_EQ(combo->currentIndex(), combo->findText("Times New Roman CE"));
  EXPECT_TRUE(told.empty());
}

TEST(FontNameCombo, ALongNameKeepsItsEndingReadableAndTheListShowsItWhole) {
  Shown<TFontNameCombo> shown;
  TFontNameCombo* combo = shown.combo;
  combo->setFixedWidth(90);
  QApplication::processEvents();
  // The field as it looks with name in it; only the ending tells the two
  // names apart.
  const auto look = [&](const QString& name) {
    // With the cursor at the start, a plain field this narrow would show only the beginning, which
    // both names share. The two pictures differ only if the ending is drawn too.
    combo->SetSelectedFont(name);
    combo->lineEdit()->setCursorPosition(0);
    return combo->lineEdit()->grab().toImage();
  };
  const QString name = "Times New Roman CE", other = "Times New Roman XY";
  combo->clearFocus();
  ASSERT_FALSE(combo->lineEdit()->hasFocus());
  const QImage shownName = look(name);
  EXPECT_EQ(combo->SelectedFont(), name);  // the text itself stays whole
  EXPECT_NE(shownName, look(other));

  combo->setFixedWidth(90);
  combo->showPopup();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(combo->view()->window()));
  EXPECT_GE(combo->view()->viewport()->width(), QFontMetrics(combo->font()).horizontalAdvance(name));
  combo->hidePopup();
}

TEST(FontStyleCombo, StylesAndPicks) {
  Shown<TFontStyleCombo> shown;
  TFontStyleCombo* combo = shown.combo;
  std::vector<TFontStyles> told;
  combo->onChange = [&](QWidget*) { told.push_back(combo->SelectedFontStyle()); };
  // The list has no item for bold with underline, so the combo falls back to the plain style and
  // reads 0; unlike an unlisted colour, the given value is not kept.
  combo->SetSelectedFontStyle(fsBold | fsUnderline);
  EXPECT_EQ(combo->currentText(), "navadno");
  EXPECT_EQ(combo->SelectedFontStyle(), 0);
  combo->SetSelectedFontStyle(fsItalic);
  EXPECT_EQ(combo->currentText(), "nagnjeno");
  shown.Pick(3);
  EXPECT_EQ(told, std::vector<TFontStyles>{fsBold | fsItalic});
  combo->setCurrentIndex(-1);
  EXPECT_EQ(combo->SelectedFontStyle(), 0);
  // Each item is drawn in its own style.
  EXPECT_NE(DrawnItem(*combo, 0), DrawnItem(*combo, 1));
  EXPECT_NE(DrawnItem(*combo, 0), DrawnItem(*combo, 2));
}

TEST(Combos, KeepTheirOwnFontInAnyWindow) {
  QWidget window;
  QFont large("DejaVu Sans");
  large.setPixelSize(20);
  // Qt lets a child inherit whatever its own font leaves unset. Bold and italic on the window
  // therefore show whether the combos' fonts settle weight and slant themselves, not just family
  // and size.
  large.setBold(true);
  large.setItalic(true);
  window.setFont(large);
  auto* inPanel = new TColorCombo;
  inPanel->setFont(PanelFont());
  auto* own = new TFontStyleCombo;
  // Declared after window so that it is destroyed first and leaves its parent; otherwise window
  // would delete an object on the stack. The two combos belong to the panel.
  QWidget panel;
  inPanel->setParent(&panel);
  own->setParent(&panel);
  panel.setParent(&window);  // a panel moved into the main window
  EXPECT_EQ(inPanel->font().family(), "Arial CE");
  EXPECT_EQ(inPanel->font().pixelSize(), 13);
  EXPECT_FALSE(inPanel->font().bold());
  EXPECT_FALSE(inPanel->font().italic());
  // The test gives this combo no font, so family and size here are the ones it sets for itself.
  EXPECT_EQ(own->font().family(), "MS Serif");
  EXPECT_EQ(own->font().pointSize(), 8);
  EXPECT_FALSE(own->font().bold());
}

}  // namespace
