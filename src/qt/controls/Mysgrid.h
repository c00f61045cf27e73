#pragma once
// TMyGrid: a grid of text cells for entering a list of records row by row.
// Its owner can refuse to let the user leave a cell, a column or a row (so a
// row is checked before the cursor moves on), learns when a row is reached,
// and the grid inserts (Insert key) and deletes whole rows, telling its owner
// before a row is deleted and after one is inserted. With CanAddRows set,
// Down on the last row appends an empty row.
//
// Rows and columns are counted as the owner sees them: row 0 is the fixed
// heading row (shown as the column titles), data rows start at 1, columns at
// 0 (there is no fixed column). RowCount counts the heading row too, so a
// grid with one data row has RowCount 2. Use Row, Col, RowCount, Cells and
// their setters, not QTableWidget's own row functions, which count from the
// first data row.
//
// The editor is always shown on the current cell while the grid has the
// focus, and what the user types is in the cell at once, so the leave events
// see it. The cells hold plain text; numbers in them are written and read by
// their owner (with "." as decimal point, whatever the system's settings).
//
// Keys, in the grid and in its editor alike: Down on the last row first
// appends a row (with CanAddRows, when the cell and row may be left); Insert
// inserts a row at the current one and goes no further; every other key goes
// to OnKeyDown, then moves the cursor (arrows, Page Up/Down, Home/End, with
// Ctrl also to the first or last row). The editor keeps the keys it edits
// with: Left and Right until the caret reaches the end of the text, Home,
// End and Delete without Ctrl, and every key that types. Enter moves
// nothing; Escape gives the cell back the text it had when the cursor came;
// Tab goes to the next cell and on to the next row, Shift+Tab back, checked
// as the arrow keys are, and leaves the grid past its last cell (or before
// its first). A new grid has 2 columns and one data row.
//
// Paste (Ctrl+V, Shift+Insert) of a text of several cells, as a spreadsheet
// or a text file gives them, goes to OnPaste, as does the context menu's
// paste command; a single value is pasted into the cell being edited.
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <functional>

class QMenu;
class TMyGrid;

// Asked before the current cell is left; ok enters as true.
using TCellEvent = std::function<void(TMyGrid* sender, int col, int row, bool& ok)>;
// Asked before the current column is left; ok enters as true.
using TColEvent = std::function<void(TMyGrid* sender, int col, bool& ok)>;
// Asked before the current row is left or a row is deleted; ok enters as true.
using TRowEvent = std::function<void(TMyGrid* sender, int row, bool& ok)>;
// Told after a move was accepted or a row inserted.
using TRowNotifyEvent = std::function<void(TMyGrid* sender, int row)>;
// The key handler of the owner, asked before the grid moves on a key; setting
// key to 0 consumes the key. key is a Qt::Key value.
using TGridKeyEvent = std::function<void(TMyGrid* sender, int& key, Qt::KeyboardModifiers shift)>;
// Told when the user pastes rows of text; the owner puts them in.
using TPasteEvent = std::function<void(TMyGrid* sender, const QString& text)>;

class TMyGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit TMyGrid(QWidget* parent = nullptr);

  TCellEvent OnCellLeave;
  TColEvent OnColLeave;
  TRowEvent OnRowLeave;
  // Told for every accepted move of the current cell (also within a row and
  // while UpdateCount is above zero), before the cell changes.
  TRowNotifyEvent OnRowArrive;
  TRowEvent BeforeDeleteRow;
  TRowNotifyEvent AfterInsertRow;
  TGridKeyEvent OnKeyDown;
  TPasteEvent OnPaste;
  bool CanAddRows = false;
  // The context menu's command that pastes the clipboard as rows; without a
  // text (or without OnPaste) the grid has no such command.
  QString PasteCommandText;

  // Gives the clipboard's text to OnPaste. From the keys (always false) only
  // a text of several cells goes there; a single value is left to the cell
  // editor. True when the text went to OnPaste.
  bool PasteRows(bool always);
  // More than one cell: a line break, a tab or a semicolon, or blanks
  // between two values.
  static bool HoldsSeveralCells(const QString& text);
  // The context menu of the grid, or of its editor when one is given (the
  // editor's own commands, then the paste command); owned by the grid.
  QMenu* MakeContextMenu(QLineEdit* editor);

  // The three leave checks: the bound event's ok, true while UpdateCount is
  // above zero or no event is bound.
  virtual bool CanLeaveCell(int col, int row);
  virtual bool CanLeaveRow(int row);
  virtual bool CanLeaveCol(int col);

  // Inserts an empty row at r (callers pass the current row) unless the
  // current cell or row may not be left; the cursor stays on the new row.
  void InsertRow(int r);
  // Deletes row r (callers pass the current row) unless BeforeDeleteRow
  // refuses; the only data row is emptied instead. False when refused.
  bool DeleteRow(int r);
  // True when every cell of row r is empty text.
  bool RowIsEmpty(int r) const;

  // While UpdateCount is above zero the three leave events are not asked.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return updateCount_; }
  // Makes the editor show the current cell's text again.
  void RefreshEditor();

  int Row() const;
  int Col() const;
  // Moves the current cell through the same checks as a move by the user;
  // false when refused.
  bool SetRow(int row);
  bool SetCol(int col);
  bool MoveTo(int col, int row);
  int RowCount() const;
  // At least 2 (the heading row and one data row).
  void SetRowCount(int rows);
  int ColCount() const;
  void SetColCount(int cols);
  int FixedRows() const { return 1; }
  int FixedCols() const { return 0; }

  // Cell texts; row 0 is the heading. A cell outside the grid reads as "".
  QString Cells(int col, int row) const;
  void SetCells(int col, int row, const QString& text);

  // The editor's line edit while it is open, else nullptr.
  QLineEdit* Editor() const;

  // Raises UpdateCount for as long as it lives, also when an exception passes.
  class UpdateScope {
   public:
    explicit UpdateScope(TMyGrid& grid) : grid_(grid) { grid_.BeginUpdate(); }
    ~UpdateScope() { grid_.EndUpdate(); }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

   private:
    TMyGrid& grid_;
  };

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  friend class TMyGridDelegate;

  bool EditingMode() const;
  // The cell-selection check for a move to (col, row); may lower row when
  // the leave events removed rows.
  bool SelectCell(int col, int& row);
  void MoveUnchecked(int col, int row);
  // The grid's key handling, for keys typed in the grid and in its editor.
  // True when the key was handled here.
  bool HandleKey(int key, Qt::KeyboardModifiers modifiers, bool fromEditor);
  // Ctrl+V and Shift+Insert of a text of several cells; true when taken.
  bool HandlePasteKey(QKeyEvent* event);
  bool NavigationTarget(int key, Qt::KeyboardModifiers modifiers, int& col, int& row) const;
  // The cell Tab (forward) or Shift+Tab goes to; false past either end.
  bool TabTarget(bool forward, int& col, int& row) const;
  void CopyRow(int from, int to);
  void ClearRow(int r, bool wholeItems);
  // Opens the editor on the current cell unless it is open or held back;
  // ShowEditor only while the grid has the focus.
  void ShowEditor();
  void OpenEditor();
  // After a refused move: when the check closed the editor (its message box
  // took the focus), the editor comes back on the refused cell with the
  // caret after the text, so the user corrects it instead of retyping it.
  void KeepEditing(bool wasEditing);
  // Runs change with the editor closed (rows removed under an open editor
  // would send the focus out of the grid) and opens it again afterwards when
  // the grid had the focus.
  template <typename Change>
  void WithoutEditor(Change change);

  int updateCount_ = 0;
  int holdEditor_ = 0;
  bool caretAtEnd_ = false;  // the next editor opens with the caret after the text
  QString arrivalText_;  // the current cell's text when the cursor came to it
  class TMyGridDelegate* delegate_ = nullptr;
};

// The cell editor: a frameless line edit that writes every change into its
// cell and gives the grid's keys (moves, Insert, Enter) to the grid.
class TMyGridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit TMyGridDelegate(TMyGrid* grid);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
  QLineEdit* Editor() const { return editor_.data(); }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  TMyGrid* grid_;
  mutable QPointer<QLineEdit> editor_;
};
