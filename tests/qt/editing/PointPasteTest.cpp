// Points pasted into the point grid from a spreadsheet or a text file, and
// the line's equation and quality shown under the regression switch.
#include "qt/ShownPanel.h"
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

#include "EditorFixture.h"
#include "formula/Real48.h"
#include "model/PointData.h"
#include "platform/Settings.h"
#include "support/CommaLocale.h"

namespace {

using Points = std::vector<std::pair<double, double>>;
using Strings = std::vector<std::string>;

struct PasteFixture : PointSetFixture {
  explicit PasteFixture(const Points& start = {}, bool line = false) : PointSetFixture(Reals(start), line) {}
  static std::vector<TRealPoint> Reals(const Points& points) {
    std::vector<TRealPoint> reals;
    for (auto [x, y] : points) reals.push_back({x, y});
    return reals;
  }

  static void Paste(const QString& text, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QGuiApplication::clipboard()->setText(text);
    Key(modifiers == Qt::ShiftModifier ? Qt::Key_Insert : Qt::Key_V, modifiers);
  }
  Points All() const {
    Points all;
    for (TRealPoint p : points->Points()) all.emplace_back(p.x, p.y);
    return all;
  }
  Strings Row(int r) const { return {g->Cells(0, r).toStdString(), g->Cells(1, r).toStdString()}; }
  std::string Label() const { return ShownPanel<TTockePanel>()->lblRegresija->text().toStdString(); }
};

TEST(PointPaste, TextsFromSpreadsheetsAndFiles) {
  const std::pair<double, double> tenth{Round48(0.1L), Round48(2.25L)};
  struct Case {
    const char* name;
    const char* text;
    Points expected;
    Strings messages;
  } cases[] = {
      {"tabs with a header", "x\ty\n1\t2\n3\t4\n", {{1, 2}, {3, 4}}, {}},
      {"semicolons, decimal commas, CR LF", "0,1;2,25\r\n3;-4\r\n", {tenth, {3, -4}}, {}},
      {"blanks", "  0.1   2.25\n3 -4\n", {tenth, {3, -4}}, {}},
      {"commas between full stops", "0.1,2.25\n3,-4", {tenth, {3, -4}}, {}},
      {"bad rows listed once, the good ones kept", "1\t2\nabc\n3\t4\n5\n1\t2\t3\n",
       {{1, 2}, {3, 4}},
       {BadRowsMessage({{2, "abc"}, {4, "5"}, {5, "1\t2\t3"}})}},
      {"nothing but bad rows", "a b c\n7\n", {}, {BadRowsMessage({{2, "7"}})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PasteFixture t;
    PasteFixture::Paste(c.text);
    EXPECT_EQ(t.All(), c.expected);
    EXPECT_EQ(t.messages, c.messages);
    // The grid shows exactly the points, the cursor on the first one pasted.
    EXPECT_EQ(t.g->RowCount(), std::max<int>(2, static_cast<int>(c.expected.size()) + 1));
    if (!c.expected.empty()) {
      EXPECT_EQ(t.Row(1), (Strings{PointCellText(c.expected[0].first), PointCellText(c.expected[0].second)}));
      EXPECT_EQ(t.g->Row(), 1);
    }
  }
}

TEST(PointPaste, GoesInBeforeTheCurrentRowOrAfterTheLastPoint) {
  PasteFixture t({{10, 10}, {20, 20}, {30, 30}}, true);
  // On row 2 the pasted points come before point 1; the regression line
  // takes them in at once.
  t.g->MoveTo(1, 2);
  PasteFixture::Paste("1\t1\n2\t2\n");
  EXPECT_EQ(t.All(), (Points{{10, 10}, {1, 1}, {2, 2}, {20, 20}, {30, 30}}));
  EXPECT_EQ(t.Row(2), (Strings{"1.00", "1.00"}));
  EXPECT_EQ(t.Row(4), (Strings{"20.00", "20.00"}));
  EXPECT_EQ(t.g->Row(), 2);
  EXPECT_EQ(t.picture->Selected(), t.points);
  ASSERT_NE(t.points->regresijaF(), nullptr);
  EXPECT_EQ(t.points->regresijaF()->funkcija(), TTocke::RegressionFormula(t.points->regresijaK(),
                                                                           t.points->regresijaN()));
  EXPECT_EQ(t.E()->Highlighted, 2);

  // On the empty row below the last point they are appended; Shift+Insert
  // pastes as Ctrl+V does.
  t.g->MoveTo(0, t.g->RowCount() - 1);
  PasteFixture::Key(Qt::Key_Down);
  ASSERT_TRUE(t.g->RowIsEmpty(t.g->RowCount() - 1));
  PasteFixture::Paste("7;7\n", Qt::ShiftModifier);
  EXPECT_EQ(t.All().back(), std::make_pair(7.0, 7.0));
  EXPECT_EQ(t.points->Count(), 6);
  EXPECT_EQ(t.g->RowCount(), 7);
  EXPECT_EQ(t.g->Row(), 6);
  EXPECT_TRUE(t.messages.empty());
}

TEST(PointPaste, TheRowBeingTypedIsKeptOrKeepsThePasteOut) {
  PasteFixture t({{1, 1}});
  t.g->MoveTo(0, 1);
  PasteFixture::Key(Qt::Key_Down);
  PasteFixture::Key(Qt::Key_5);
  PasteFixture::Key(Qt::Key_Right);
  PasteFixture::Key(Qt::Key_6);
  // The typed row is stored first; the paste comes before it.
  PasteFixture::Paste("2 2\n3 3");
  EXPECT_EQ(t.All(), (Points{{1, 1}, {2, 2}, {3, 3}, {5, 6}}));

  // A half-typed row: "napaka!", and the paste is not taken.
  t.messages.clear();
  t.g->MoveTo(0, 4);
  PasteFixture::Key(Qt::Key_Down);
  PasteFixture::Key(Qt::Key_8);
  PasteFixture::Paste("9\t9");
  EXPECT_EQ(FirstLines(t.messages), Strings{"napaka!"});
  EXPECT_EQ(t.points->Count(), 4);
  EXPECT_EQ(t.g->Cells(0, 5), "8");
}

TEST(PointPaste, ASingleValueGoesIntoTheCellTheMenuPastesAnything) {
  PasteFixture t({{1, 1}});
  t.g->MoveTo(0, 1);
  t.g->Editor()->selectAll();
  PasteFixture::Paste("2.5");
  EXPECT_EQ(t.g->Cells(0, 1), "2.5");
  EXPECT_EQ(t.points->Count(), 1);

  // The context menu's command takes even one line without a separator as
  // rows; "4,5" is then the point (4, 5).
  QGuiApplication::clipboard()->setText("4,5");
  std::unique_ptr<QMenu> menu(t.g->MakeContextMenu(t.g->Editor()));
  auto* paste = menu->findChild<QAction*>("pasteRows");
  ASSERT_NE(paste, nullptr);
  EXPECT_EQ(paste->text(), "Prilepi točke");
  paste->trigger();
  EXPECT_EQ(t.All(), (Points{{4, 5}, {2.5, 1}}));
}

TEST(LineQualityLabel, FollowsThePointsAndTheSwitch) {
  TSettingsScope keep;
  RunSettings().DecimalSeparator = ',';
  PasteFixture t({{1, 2}, {2, 4}, {3, 5}, {4, 4}, {5, 5}});
  EXPECT_EQ(t.Label(), "ni premice\nn = 5");
  EditorFixture::Click(ShownPanel<TTockePanel>()->cbDrawRegresija);
  EXPECT_EQ(t.Label(), "y = 0,6·x + 2,2\nR² = 0,6000   n = 5");

  // A typed change of a point.
  t.g->setFocus();
  t.g->MoveTo(1, 1);
  t.g->Editor()->selectAll();
  PasteFixture::Key(Qt::Key_3);
  PasteFixture::Key(Qt::Key_Return);
  EXPECT_EQ(t.Label(), "y = 0,4·x + 3\nR² = 0,5714   n = 5");

  // A deleted row, then a line through points of one height: no R².
  PasteFixture::Key(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(t.Label(), "y = 0,2·x + 3,8\nR² = 0,2000   n = 4");
  t.points->ReplacePoints({{0, 2}, {1, 2}});
  t.points->UpdateRegression();
  t.E()->Refresh();
  EXPECT_EQ(t.Label(), "y = 0·x + 2\nR² ni določen   n = 2");

  // One point and none: no line. Then a pasted line with a negative intercept.
  PasteFixture::Key(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(t.Label(), "ni premice\nn = 1");
  PasteFixture::Key(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(t.Label(), "ni premice\nn = 0");
  PasteFixture::Paste("0\t-1\n1\t1\n");
  EXPECT_EQ(t.Label(), "y = 2·x - 1\nR² = 1,0000   n = 2");

  EditorFixture::Click(ShownPanel<TTockePanel>()->cbDrawRegresija);
  EXPECT_EQ(t.Label(), "ni premice\nn = 2");
}

TEST(LineQualityLabel, ShowsTheChosenSeparatorWhateverTheCLibrarysLocale) {
  const CommaLocale comma;
  ASSERT_TRUE(comma.Active()) << "no locale with a decimal comma: generate sl_SI.UTF-8";
  for (const char separator : {'.', ','}) {
    TSettingsScope keep;
    RunSettings().DecimalSeparator = separator;
    PasteFixture t({{1, 2}, {2, 4}, {3, 5}, {4, 4}, {5, 5}}, true);
    const std::string s(1, separator);
    EXPECT_EQ(t.Label(), "y = 0" + s + "6·x + 2" + s + "2\nR² = 0" + s + "6000   n = 5");
  }
}

TEST(LineQualityLabel, LeavesTheDocumentAsItWas) {
  // A document made without the panel, then shown in it.
  auto made = std::make_unique<TSlika>(nullptr, nullptr);
  auto* ks = TKoordinatniS::Create(made.get(), {100, 100});
  auto* set = TTocke::Create(made.get(), ks);
  for (TRealPoint p : {TRealPoint{0, 1}, TRealPoint{1, 3}, TRealPoint{2, 5.5}}) set->SetPoint(set->Count(), p);
  set->SetDrawRegresija(true);
  const std::vector<std::uint8_t> before = SaveDocumentBytes(*made);

  EditorFixture t(LoadDocumentBytes(before));
  t.Select(t.picture->NextOfClass<TTocke>(nullptr));
  const std::string shown = ShownPanel<TTockePanel>()->lblRegresija->text().toStdString();
  EXPECT_EQ(shown.rfind("y = ", 0), 0u) << shown;
  EXPECT_NE(shown.find("n = 3"), std::string::npos) << shown;
  EXPECT_EQ(SaveDocumentBytes(*t.picture), before);
  t.Select(t.picture->Prostor());
  EXPECT_EQ(SaveDocumentBytes(*t.picture), before);
}

}  // namespace
