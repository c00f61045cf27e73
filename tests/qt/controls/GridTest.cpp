// The point grid driven from the keyboard and the mouse as a user drives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <string>
#include <vector>

#include "qt/controls/Mysgrid.h"

namespace {

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    grid = new TMyGrid;
    after = new QLineEdit;
    layout->addWidget(grid);
    layout->addWidget(after);
    grid->SetCells(0, 0, "X");
    grid->SetCells(1, 0, "Y");
    window_->resize(300, 400);
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    grid->setFocus();
  }

  // Binds every event of the grid to the log; refuse* make the leave events
  // say no.
  void Record() {
    grid->OnCellLeave = [this](TMyGrid*, int col, int row, bool& ok) {
      log.push_back("cell " + std::to_string(col) + " " + std::to_string(row));
      ok = !refuseCell;
    };
    grid->OnColLeave = [this](TMyGrid*, int col, bool& ok) {
      log.push_back("col " + std::to_string(col));
      ok = !refuseCol;
    };
    grid->OnRowLeave = [this](TMyGrid*, int row, bool& ok) {
      log.push_back("row " + std::to_string(row));
      ok = !refuseRow;
    };
    grid->OnRowArrive = [this](TMyGrid*, int row) { log.push_back("arrive " + std::to_string(row)); };
    grid->BeforeDeleteRow = [this](TMyGrid*, int row, bool& ok) {
      log.push_back("delete " + std::to_string(row));
      ok = !refuseDelete;
    };
    grid->AfterInsertRow = [this](TMyGrid*, int row) { log.push_back("insert " + std::to_string(row)); };
  }

  // Rows of "x y" texts below the heading; the cursor goes to (0, 1).
  void Fill(const std::vector<std::pair<QString, QString>>& rows) {
    TMyGrid::UpdateScope update(*grid);
    grid->SetRowCount(static_cast<int>(rows.size()) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      grid->SetCells(0, static_cast<int>(i) + 1, rows[i].first);
      grid->SetCells(1, static_cast<int>(i) + 1, rows[i].second);
    }
    grid->MoveTo(0, 1);
  }

  std::vector<QString> Column(int col) const {
    std::vector<QString> texts;
    for (int r = 1; r < grid->RowCount(); ++r) texts.push_back(grid->Cells(col, r));
    return texts;
  }

  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }
  static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

  void ClickCell(int col, int row) {
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, col));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  }

  std::unique_ptr<QWidget> window_;
  TMyGrid* grid = nullptr;
  QLineEdit* after = nullptr;
  std::vector<std::string> log;
  bool refuseCell = false, refuseCol = false, refuseRow = false, refuseDelete = false;
};

using Log = std::vector<std::string>;

TEST_F(GridTest, TypedTextIsInTheCellAtOnceAndEnterGoesToTheOwner) {
  std::vector<int> keys;
  grid->OnKeyDown = [&](TMyGrid*, int& key, Qt::KeyboardModifiers) {
    keys.push_back(key);
    if (key == Qt::Key_Return) key = 0;
  };
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), grid->Editor());
  Type("1.5");
  EXPECT_EQ(grid->Cells(0, 1), "1.5");
  Key(Qt::Key_Return);
  EXPECT_EQ(keys, std::vector<int>{Qt::Key_Return});
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Col(), 0);
  ASSERT_NE(grid->Editor(), nullptr);  // Enter leaves the editor open on the cell
  EXPECT_EQ(grid->Editor()->text(), "1.5");
  // Arriving in a cell selects its text, so typing replaces it.
  Key(Qt::Key_Right);
  Type("2");
  Key(Qt::Key_Left);  // the caret moves inside "2" first
  Key(Qt::Key_Left);
  Type("7");
  EXPECT_EQ(Column(0), std::vector<QString>{"7"});
  EXPECT_EQ(Column(1), std::vector<QString>{"2"});
}

TEST_F(GridTest, HomeEndAndDeleteEditTheOpenCell) {
  Fill({{"123", "4"}, {"5", "6"}});
  struct Row {
    int key;
    Qt::KeyboardModifiers modifiers;
    int caret;         // after the key, in cell (0, 1)
    const char* text;  // of cell (0, 1)
  } rows[] = {
      {Qt::Key_End, Qt::NoModifier, 3, "123"},
      {Qt::Key_Home, Qt::NoModifier, 0, "123"},
      {Qt::Key_Delete, Qt::NoModifier, 0, "23"},
      {Qt::Key_End, Qt::NoModifier, 2, "23"},
      {Qt::Key_Home, Qt::ShiftModifier, 0, "23"},  // selects the text
      {Qt::Key_Delete, Qt::NoModifier, 0, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    Key(r.key, r.modifiers);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 0);
    ASSERT_NE(grid->Editor(), nullptr);
    EXPECT_EQ(grid->Editor()->cursorPosition(), r.caret);
    EXPECT_EQ(grid->Cells(0, 1), r.text);
  }
  // With Ctrl they move to the first and the last cell.
  Key(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->Col(), 1);
  Key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Col(), 0);
}

TEST_F(GridTest, KeysOnTheGridWithoutAnOpenEditorMoveAndType) {
  Fill({{"1", "2"}, {"3", "4"}, {"5", "6"}});
  after->setFocus();
  ASSERT_EQ(grid->Editor(), nullptr);
  struct Row {
    int key;
    int col, row;
  } moves[] = {
      {Qt::Key_Down, 0, 2}, {Qt::Key_Right, 1, 2}, {Qt::Key_Up, 1, 1}, {Qt::Key_End, 1, 1},
      {Qt::Key_Home, 0, 1}, {Qt::Key_PageDown, 0, 3},
  };
  for (const Row& m : moves) {
    SCOPED_TRACE(m.key);
    QTest::keyClick(grid, static_cast<Qt::Key>(m.key));
    EXPECT_EQ(grid->Col(), m.col);
    EXPECT_EQ(grid->Row(), m.row);
  }
  // A character opens the editor with it.
  ASSERT_EQ(grid->Editor(), nullptr);
  QTest::keyClicks(grid, "7");
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_EQ(grid->Cells(0, 3), "7");
}

TEST_F(GridTest, AClickOnTheCurrentCellOpensItsEditor) {
  Fill({{"1", "2"}, {"3", "4"}});
  grid->MoveTo(1, 2);
  after->setFocus();
  ASSERT_EQ(grid->Editor(), nullptr);
  ClickCell(1, 2);
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), grid->Editor());
  EXPECT_EQ(grid->Editor()->text(), "4");
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->Col(), 1);
}

TEST_F(GridTest, LeftAndRightMoveTheCaretInsideTheTextFirst) {
  Fill({{"12", "34"}});
  Key(Qt::Key_End);  // caret to the end: no move
  Key(Qt::Key_Left);
  EXPECT_EQ(grid->Col(), 0);
  Key(Qt::Key_Right);  // at the end of the text now
  EXPECT_EQ(grid->Col(), 0);
  Key(Qt::Key_Right);
  EXPECT_EQ(grid->Col(), 1);
  Key(Qt::Key_Home);
  Key(Qt::Key_Left);
  EXPECT_EQ(grid->Col(), 0);
}

TEST_F(GridTest, DownOnTheLastRow) {
  const struct {
    const char* name;
    bool canAddRows;
    bool refuseCell;
    bool refuseRow;
    int rowCount;
    int row;
  } rows[] = {
      {"without CanAddRows the cursor stays", false, false, false, 3, 2},
      {"appends a row and moves into it", true, false, false, 4, 3},
      {"refused by the cell check", true, true, false, 3, 2},
      {"refused by the row check", true, false, true, 3, 2},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Fill({{"1", "2"}, {"3", "4"}});
    Record();
    grid->CanAddRows = r.canAddRows;
    Key(Qt::Key_Down);
    refuseCell = r.refuseCell;
    refuseRow = r.refuseRow;
    log.clear();
    Key(Qt::Key_Down);
    EXPECT_EQ(grid->RowCount(), r.rowCount);
    EXPECT_EQ(grid->Row(), r.row);
    if (r.rowCount == 4) {
      EXPECT_TRUE(grid->RowIsEmpty(3));
      // Asked once for the new row, once for the move into it.
      EXPECT_EQ(log, (Log{"cell 0 2", "row 2", "cell 0 2", "row 2", "arrive 3"}));
    }
    if (!r.canAddRows) {
      EXPECT_TRUE(log.empty());
    }
    grid->OnCellLeave = nullptr;
    grid->OnRowLeave = nullptr;
    refuseCell = refuseRow = false;
  }
}

TEST_F(GridTest, GoingUpFromAnEmptyAppendedRowRemovesIt) {
  Fill({{"1", "2"}});
  grid->CanAddRows = true;
  Key(Qt::Key_Down);
  ASSERT_EQ(grid->RowCount(), 3);
  Key(Qt::Key_Up);
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Row(), 1);
  // A row that got text stays.
  Key(Qt::Key_Down);
  Type("5");
  Key(Qt::Key_Up);
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(Column(0), (std::vector<QString>{"1", "5"}));
}

TEST_F(GridTest, DownOnAnEmptyLastRowWhoseLeaveDeletesEmptyRows) {
  // The point editor deletes an empty row when the user leaves it, unless it
  // is the last one; Down first appends a row below the empty one, then the
  // move deletes the empty one, so the cursor ends on the one empty row left.
  grid->CanAddRows = true;
  grid->OnRowLeave = [](TMyGrid* g, int, bool&) {
    if (g->RowIsEmpty(g->Row()) && g->Row() != g->RowCount() - 1) g->DeleteRow(g->Row());
  };
  Fill({{"1", "2"}});
  Key(Qt::Key_Down);
  ASSERT_EQ(grid->RowCount(), 3);
  Key(Qt::Key_Down);
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_TRUE(grid->RowIsEmpty(2));
  Type("7");
  EXPECT_EQ(grid->Cells(0, 2), "7");
}

TEST_F(GridTest, InsertInTheMiddleShiftsTheRowsBelow) {
  Fill({{"1", "2"}, {"3", "4"}, {"5", "6"}});
  Record();
  Key(Qt::Key_Down);
  log.clear();
  Key(Qt::Key_Insert);
  EXPECT_EQ(Column(0), (std::vector<QString>{"1", "", "3", "5"}));
  EXPECT_EQ(Column(1), (std::vector<QString>{"2", "", "4", "6"}));
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(log, (Log{"cell 0 2", "row 2", "insert 2"}));
  // The editor shows the new empty cell, and what is typed goes into it.
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_EQ(grid->Editor()->text(), "");
  Type("9");
  EXPECT_EQ(Column(0), (std::vector<QString>{"1", "9", "3", "5"}));

  refuseRow = true;
  log.clear();
  Key(Qt::Key_Insert);
  EXPECT_EQ(grid->RowCount(), 5);
  EXPECT_EQ(log, (Log{"cell 0 2", "row 2"}));
}

TEST_F(GridTest, DeleteRow) {
  Fill({{"1", "2"}, {"3", "4"}, {"5", "6"}});
  Record();
  grid->OnKeyDown = [](TMyGrid* g, int& key, Qt::KeyboardModifiers shift) {
    if (key == Qt::Key_Delete && (shift & Qt::ControlModifier)) {
      g->DeleteRow(g->Row());
      key = 0;
    }
  };
  Key(Qt::Key_Down);
  log.clear();
  Key(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Column(0), (std::vector<QString>{"1", "5"}));
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(log, (Log{"delete 2"}));
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_EQ(grid->Editor()->text(), "5");

  refuseDelete = true;
  EXPECT_FALSE(grid->DeleteRow(2));
  EXPECT_EQ(Column(0), (std::vector<QString>{"1", "5"}));
  refuseDelete = false;

  // The last row: the cursor goes up to the row above.
  Key(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Column(0), (std::vector<QString>{"1"}));
  EXPECT_EQ(grid->Row(), 1);
  // The only data row is emptied; the grid keeps its two rows.
  Key(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_TRUE(grid->RowIsEmpty(1));
  EXPECT_EQ(grid->Cells(0, 0), "X");
  EXPECT_EQ(QApplication::focusWidget(), grid->Editor());
}

TEST_F(GridTest, LeaveChecksDecideEveryMove) {
  Fill({{"1", "2"}, {"3", "4"}});
  Record();
  Key(Qt::Key_Right);
  EXPECT_EQ(log, (Log{"cell 0 1", "col 0", "arrive 1"}));
  log.clear();
  Key(Qt::Key_Down);
  EXPECT_EQ(log, (Log{"cell 1 1", "row 1", "arrive 2"}));
  EXPECT_EQ(grid->Row(), 2);

  refuseCell = true;
  log.clear();
  Key(Qt::Key_Up);
  ClickCell(0, 1);
  EXPECT_EQ(log, (Log{"cell 1 2", "cell 1 2"}));
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->Col(), 1);

  refuseCell = false;
  refuseCol = true;
  log.clear();
  Key(Qt::Key_Up);  // same column: the column check is not asked
  EXPECT_EQ(log, (Log{"cell 1 2", "row 2", "arrive 1"}));
  log.clear();
  ClickCell(0, 2);
  EXPECT_EQ(log, (Log{"cell 1 1", "col 1"}));
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Col(), 1);

  refuseCol = false;
  log.clear();
  ClickCell(0, 2);
  EXPECT_EQ(log, (Log{"cell 1 1", "col 1", "row 1", "arrive 2"}));
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->Col(), 0);
  EXPECT_EQ(QApplication::focusWidget(), grid->Editor());
}

TEST_F(GridTest, WhileUpdatingNoMoveIsRefusedButArrivalsAreTold) {
  Fill({{"1", "2"}, {"3", "4"}});
  Record();
  refuseCell = refuseRow = refuseCol = true;
  grid->BeginUpdate();
  EXPECT_TRUE(grid->MoveTo(1, 2));
  EXPECT_TRUE(grid->SetRow(2));  // the same cell: still told
  grid->EndUpdate();
  EXPECT_EQ(log, (Log{"arrive 2", "arrive 2"}));
  EXPECT_EQ(grid->UpdateCount(), 0);
  log.clear();
  EXPECT_FALSE(grid->SetRow(1));
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(log, (Log{"cell 1 2"}));
}

TEST_F(GridTest, AfterAMessageOfARefusedMoveTheEditorGetsTheKeysAgain) {
  // The refused cell is edited on where the user left it: the caret after
  // its text, nothing selected, so one character can be put right. Every
  // way of leaving a cell that can be refused.
  grid->CanAddRows = true;
  for (const int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Insert}) {
    SCOPED_TRACE(key);
    Fill({{"1", "2"}, {"3", "4"}});
    grid->MoveTo(0, key == Qt::Key_Up ? 2 : 1);
    if (key == Qt::Key_Down) grid->MoveTo(0, 2);
    const int row = grid->Row();
    QWidget box;  // stands in for the message box: it takes the focus
    grid->OnCellLeave = [&](TMyGrid*, int, int, bool& ok) {
      box.show();
      box.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
      box.hide();
      ok = false;
    };
    Key(key);
    grid->OnCellLeave = nullptr;
    // Open at once, before the window is active again.
    EXPECT_NE(grid->Editor(), nullptr);
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    ASSERT_NE(grid->Editor(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), grid->Editor());
    EXPECT_FALSE(grid->Editor()->hasSelectedText());
    EXPECT_EQ(grid->Editor()->cursorPosition(), grid->Editor()->text().size());
    const QString before = grid->Cells(0, row);
    Type("5");
    EXPECT_EQ(grid->Cells(0, row), before + "5");
    EXPECT_EQ(grid->Row(), row);
    EXPECT_EQ(grid->RowCount(), 3);
  }
  // A cell reached by a move still starts with its whole text selected.
  grid->MoveTo(1, 1);
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_EQ(grid->Editor()->selectedText(), "2");
}

TEST_F(GridTest, TabGoesThroughTheCellsAndLeavesTheGridPastEitherEnd) {
  Fill({{"1", "2"}, {"3", "4"}});
  Record();
  Type("8");
  Key(Qt::Key_Escape);
  EXPECT_EQ(grid->Cells(0, 1), "1");

  // Each step: the key, where the cursor is afterwards, the checks it made.
  using Log = std::vector<std::string>;
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    int col, row;
    Log checks;
  } steps[] = {
      {Qt::Key_Tab, Qt::NoModifier, 1, 1, {"cell 0 1", "col 0", "arrive 1"}},
      {Qt::Key_Tab, Qt::NoModifier, 0, 2, {"cell 1 1", "col 1", "row 1", "arrive 2"}},
      {Qt::Key_Tab, Qt::NoModifier, 1, 2, {"cell 0 2", "col 0", "arrive 2"}},
      {Qt::Key_Backtab, Qt::ShiftModifier, 0, 2, {"cell 1 2", "col 1", "arrive 2"}},
      {Qt::Key_Tab, Qt::ShiftModifier, 1, 1, {"cell 0 2", "col 0", "row 2", "arrive 1"}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::to_string(s.col) + " " + std::to_string(s.row));
    log.clear();
    Key(s.key, s.modifiers);
    EXPECT_EQ(grid->Col(), s.col);
    EXPECT_EQ(grid->Row(), s.row);
    EXPECT_EQ(log, s.checks);
    EXPECT_NE(grid->Editor(), nullptr);
  }

  // A refused cell keeps the cursor, as the arrow keys do.
  refuseCell = true;
  Key(Qt::Key_Tab);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 1);
  refuseCell = false;

  // Past the last cell Tab leaves the grid, with no check.
  grid->MoveTo(1, 2);
  log.clear();
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), after);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_TRUE(log.empty());
}

TEST_F(GridTest, PasteOfSeveralCellsGoesToTheOwner) {
  Fill({{"1", "2"}});
  std::vector<QString> pasted;
  auto paste = [&](const QString& text, int key, Qt::KeyboardModifiers modifiers) {
    QGuiApplication::clipboard()->setText(text);
    Key(key, modifiers);
  };
  // Without an owner's paste every paste is the editor's own.
  grid->Editor()->selectAll();
  paste("3\t4", Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(grid->Cells(0, 1), "3\t4");
  std::unique_ptr<QMenu> plain(grid->MakeContextMenu(nullptr));
  EXPECT_TRUE(plain->isEmpty());

  grid->OnPaste = [&](TMyGrid*, const QString& text) { pasted.push_back(text); };
  grid->PasteCommandText = "Prilepi";
  struct Case {
    QString text;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool toOwner;
  } cases[] = {
      {"5\t6\n7\t8\n", Qt::Key_V, Qt::ControlModifier, true},
      {"5;6", Qt::Key_Insert, Qt::ShiftModifier, true},
      {"5 6", Qt::Key_V, Qt::ControlModifier, true},
      {"9.5", Qt::Key_V, Qt::ControlModifier, false},
      {"4,5", Qt::Key_Insert, Qt::ShiftModifier, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    pasted.clear();
    grid->Editor()->selectAll();
    paste(c.text, c.key, c.modifiers);
    EXPECT_EQ(pasted, c.toOwner ? std::vector<QString>{c.text} : std::vector<QString>{});
    EXPECT_EQ(grid->Cells(0, 1), c.toOwner ? QString("3\t4") : c.text);
  }
  EXPECT_EQ(grid->RowCount(), 2);

  // The grid's menu and the editor's both have the command; it pastes any
  // text, and is disabled when the clipboard holds none.
  for (QLineEdit* editor : {static_cast<QLineEdit*>(nullptr), grid->Editor()}) {
    pasted.clear();
    QGuiApplication::clipboard()->setText("4,5");
    std::unique_ptr<QMenu> menu(grid->MakeContextMenu(editor));
    auto* command = menu->findChild<QAction*>("pasteRows");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), "Prilepi");
    command->trigger();
    EXPECT_EQ(pasted, std::vector<QString>{"4,5"});
    QGuiApplication::clipboard()->setText("");
    std::unique_ptr<QMenu> empty(grid->MakeContextMenu(editor));
    EXPECT_FALSE(empty->findChild<QAction*>("pasteRows")->isEnabled());
  }
}

}  // namespace
