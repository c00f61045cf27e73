#include "qt/controls/Mysgrid.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

TMyGrid::TMyGrid(QWidget* parent) : QTableWidget(parent) {
  setColumnCount(2);
  setRowCount(1);
  verticalHeader()->hide();
  // The rows of the usual string grid: 24 pixels, room for one line of the
  // panels' 13-pixel font and the editor's margins.
  verticalHeader()->setMinimumSectionSize(8);
  verticalHeader()->setDefaultSectionSize(24);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  setCornerButtonEnabled(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // The editor opens by itself on every cell the cursor reaches; typing into
  // a grid without an open editor opens it too.
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  setTabKeyNavigation(false);
  delegate_ = new TMyGridDelegate(this);
  setItemDelegate(delegate_);
  setCurrentCell(0, 0);
}

bool TMyGrid::CanLeaveCell(int col, int row) {
  bool ok = true;
  if (OnCellLeave && updateCount_ == 0) OnCellLeave(this, col, row, ok);
  return ok;
}

bool TMyGrid::CanLeaveRow(int row) {
  bool ok = true;
  if (OnRowLeave && updateCount_ == 0) OnRowLeave(this, row, ok);
  return ok;
}

bool TMyGrid::CanLeaveCol(int col) {
  bool ok = true;
  if (OnColLeave && updateCount_ == 0) OnColLeave(this, col, ok);
  return ok;
}

template <typename Change>
void TMyGrid::WithoutEditor(Change change) {
  QLineEdit* editor = Editor();
  const bool hadFocus = hasFocus() || (editor && editor->hasFocus());
  ++holdEditor_;
  try {
    if (editor) {
      commitData(editor);
      closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    change();
  } catch (...) {
    --holdEditor_;
    throw;
  }
  --holdEditor_;
  if (hadFocus) {
    setFocus();
    ShowEditor();
  }
}

void TMyGrid::InsertRow(int r) {
  const bool editing = Editor() != nullptr;
  if (!CanLeaveCell(Col(), Row()) || !CanLeaveRow(Row())) {
    KeepEditing(editing);
    return;
  }
  if (r < FixedRows() || r >= RowCount()) return;
  WithoutEditor([&] {
    SetRowCount(RowCount() + 1);
    for (int i = RowCount() - 1; i > r; --i) CopyRow(i - 1, i);
    ClearRow(r, true);
  });
  RefreshEditor();
  if (AfterInsertRow) AfterInsertRow(this, Row());
}

bool TMyGrid::DeleteRow(int r) {
  if (r < FixedRows() || r >= RowCount()) return false;
  bool ok = true;
  if (BeforeDeleteRow) BeforeDeleteRow(this, Row(), ok);
  if (!ok) return false;
  WithoutEditor([&] {
    if (r == FixedRows() && RowCount() == FixedRows() + 1) {
      ClearRow(Row(), false);
    } else {
      for (int i = r; i < RowCount() - 1; ++i) CopyRow(i + 1, i);
      SetRowCount(RowCount() - 1);
    }
  });
  RefreshEditor();
  return true;
}

bool TMyGrid::RowIsEmpty(int r) const {
  for (int c = FixedCols(); c < ColCount(); ++c) {
    if (!Cells(c, r).isEmpty()) return false;
  }
  return true;
}

void TMyGrid::BeginUpdate() { ++updateCount_; }

void TMyGrid::EndUpdate() { --updateCount_; }

void TMyGrid::RefreshEditor() {
  arrivalText_ = Cells(Col(), Row());
  if (QLineEdit* editor = Editor()) {
    if (editor->text() != arrivalText_) editor->setText(arrivalText_);
  }
}

int TMyGrid::Row() const { return std::max(currentRow(), 0) + FixedRows(); }

int TMyGrid::Col() const { return std::max(currentColumn(), 0) + FixedCols(); }

bool TMyGrid::SetRow(int row) { return MoveTo(Col(), row); }

bool TMyGrid::SetCol(int col) { return MoveTo(col, Row()); }

bool TMyGrid::MoveTo(int col, int row) {
  if (col < FixedCols() || col >= ColCount() || row < FixedRows() || row >= RowCount()) return false;
  if (!SelectCell(col, row)) return false;
  MoveUnchecked(col, row);
  return true;
}

int TMyGrid::RowCount() const { return rowCount() + FixedRows(); }

void TMyGrid::SetRowCount(int rows) {
  rows = std::max(rows, FixedRows() + 1);
  if (rows == RowCount()) return;
  WithoutEditor([&] {
    setRowCount(rows - FixedRows());
    if (!currentIndex().isValid()) setCurrentCell(0, 0);
  });
}

int TMyGrid::ColCount() const { return columnCount(); }

void TMyGrid::SetColCount(int cols) {
  cols = std::max(cols, FixedCols() + 1);
  if (cols == ColCount()) return;
  WithoutEditor([&] {
    setColumnCount(cols);
    if (!currentIndex().isValid()) setCurrentCell(0, 0);
  });
}

QString TMyGrid::Cells(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return {};
  const QTableWidgetItem* cell =
      row < FixedRows() ? horizontalHeaderItem(col) : item(row - FixedRows(), col);
  return cell ? cell->text() : QString();
}

void TMyGrid::SetCells(int col, int row, const QString& text) {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return;
  if (row < FixedRows()) {
    setHorizontalHeaderItem(col, new QTableWidgetItem(text));
    return;
  }
  if (QTableWidgetItem* cell = item(row - FixedRows(), col)) {
    cell->setText(text);
  } else {
    setItem(row - FixedRows(), col, new QTableWidgetItem(text));
  }
  if (col == Col() && row == Row()) RefreshEditor();
}

QLineEdit* TMyGrid::Editor() const { return delegate_->Editor(); }

bool TMyGrid::EditingMode() const { return editTriggers() != QAbstractItemView::NoEditTriggers; }

bool TMyGrid::SelectCell(int col, int& row) {
  if (!EditingMode()) return true;
  const bool editing = Editor() != nullptr;
  bool ok = true;
  const int currentCol = Col();
  const int currentRow = Row();
  if (col != currentCol || row != currentRow) ok = CanLeaveCell(currentCol, currentRow);
  if (ok && col != currentCol) ok = CanLeaveCol(currentCol);
  if (ok && row != currentRow) ok = CanLeaveRow(currentRow);
  // An empty row appended by Down disappears when the user goes back up.
  if (Row() == RowCount() - 1 && CanAddRows && RowIsEmpty(Row()) && row < Row()) {
    SetRowCount(RowCount() - 1);
  }
  // The leave events may have deleted rows; a move below the last row then
  // ends on the last row rather than outside the grid.
  row = std::min(row, RowCount() - 1);
  if (ok && OnRowArrive) OnRowArrive(this, row);
  if (!ok) KeepEditing(editing);
  return ok;
}

void TMyGrid::MoveUnchecked(int col, int row) {
  if (col == Col() && row == Row() && currentIndex().isValid()) return;
  setCurrentCell(row - FixedRows(), col);
}

void TMyGrid::CopyRow(int from, int to) {
  for (int c = 0; c < ColCount(); ++c) {
    QTableWidgetItem* moved = takeItem(from - FixedRows(), c);
    delete takeItem(to - FixedRows(), c);
    if (moved) setItem(to - FixedRows(), c, moved);
  }
}

void TMyGrid::ClearRow(int r, bool wholeItems) {
  for (int c = FixedCols(); c < ColCount(); ++c) {
    if (wholeItems) {
      delete takeItem(r - FixedRows(), c);
    } else if (QTableWidgetItem* cell = item(r - FixedRows(), c)) {
      cell->setText(QString());
    }
  }
}

void TMyGrid::ShowEditor() {
  if (hasFocus()) OpenEditor();
}

void TMyGrid::OpenEditor() {
  if (holdEditor_ > 0 || !EditingMode() || Editor() || !currentIndex().isValid()) return;
  edit(currentIndex(), QAbstractItemView::AllEditTriggers, nullptr);
  // A new editor selects its whole text; one that comes back to a refused
  // cell puts the caret after it instead.
  if (QLineEdit* editor = Editor(); editor && caretAtEnd_) {
    caretAtEnd_ = false;
    editor->deselect();
    editor->end(false);
  }
}

void TMyGrid::KeepEditing(bool wasEditing) {
  if (!wasEditing || Editor()) return;
  caretAtEnd_ = true;
  // The window may not be active again yet after the box (it gets its keys
  // all the same): the editor opens now and has the focus once it is.
  setFocus();
  OpenEditor();
}

bool TMyGrid::NavigationTarget(int key, Qt::KeyboardModifiers modifiers, int& col, int& row) const {
  col = Col();
  row = Row();
  const int lastRow = RowCount() - 1;
  const int lastCol = ColCount() - 1;
  const int rowHeight = std::max(verticalHeader()->defaultSectionSize(), 1);
  const int page = std::max(viewport()->height() / rowHeight - 1, 1);
  const bool ctrl = modifiers & Qt::ControlModifier;
  switch (key) {
    case Qt::Key_Up: row = std::max(row - 1, FixedRows()); return true;
    case Qt::Key_Down: row = std::min(row + 1, lastRow); return true;
    case Qt::Key_PageUp: row = std::max(row - page, FixedRows()); return true;
    case Qt::Key_PageDown: row = std::min(row + page, lastRow); return true;
    case Qt::Key_Left: col = std::max(col - 1, FixedCols()); return true;
    case Qt::Key_Right: col = std::min(col + 1, lastCol); return true;
    case Qt::Key_Home:
      col = FixedCols();
      if (ctrl) row = FixedRows();
      return true;
    case Qt::Key_End:
      col = lastCol;
      if (ctrl) row = lastRow;
      return true;
    default: return false;
  }
}

bool TMyGrid::TabTarget(bool forward, int& col, int& row) const {
  col = Col();
  row = Row();
  if (forward) {
    if (col < ColCount() - 1) {
      ++col;
    } else if (row < RowCount() - 1) {
      ++row;
      col = FixedCols();
    } else {
      return false;
    }
  } else if (col > FixedCols()) {
    --col;
  } else if (row > FixedRows()) {
    --row;
    col = ColCount() - 1;
  } else {
    return false;
  }
  return true;
}

bool TMyGrid::HandleKey(int key, Qt::KeyboardModifiers modifiers, bool fromEditor) {
  const bool ctrl = modifiers & Qt::ControlModifier;
  if (fromEditor) {
    // The editor keeps what it needs for editing its text: the caret keys
    // inside the text, Home and End without Ctrl, Delete without Ctrl, and
    // every key that types.
    const QLineEdit* editor = Editor();
    const bool all = editor && editor->hasSelectedText() && editor->selectedText() == editor->text();
    const bool atStart = !editor || all || (!editor->hasSelectedText() && editor->cursorPosition() == 0);
    const bool atEnd =
        !editor || all || (!editor->hasSelectedText() && editor->cursorPosition() == editor->text().size());
    switch (key) {
      case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown:
      case Qt::Key_Escape: case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Tab:
      case Qt::Key_Backtab:
        break;
      case Qt::Key_Insert:
        if (modifiers != Qt::NoModifier) return false;
        break;
      case Qt::Key_Left:
        if (!ctrl && !atStart) return false;
        break;
      case Qt::Key_Right:
        if (!ctrl && !atEnd) return false;
        break;
      case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Delete:
        if (!ctrl) return false;
        break;
      default: return false;
    }
  }

  if (key == Qt::Key_Down && Row() == RowCount() - 1 && CanAddRows) {
    const bool editing = Editor() != nullptr;
    if (CanLeaveCell(Col(), Row()) && CanLeaveRow(Row())) {
      SetRowCount(RowCount() + 1);
      ClearRow(RowCount() - 1, false);
    } else {
      KeepEditing(editing);
    }
  }
  if (key == Qt::Key_Insert && modifiers == Qt::NoModifier) {
    InsertRow(Row());
    return true;
  }
  int passed = key;
  if (OnKeyDown) {
    OnKeyDown(this, passed, modifiers);
    if (passed == 0) return true;
  }
  int col = 0;
  int row = 0;
  if (NavigationTarget(passed, modifiers, col, row)) {
    if (col != Col() || row != Row()) MoveTo(col, row);
    return true;
  }
  switch (passed) {
    case Qt::Key_Escape:
      // Escape gives the cell back the text it had when the cursor came.
      if (QLineEdit* editor = Editor()) {
        editor->setText(arrivalText_);
        editor->selectAll();
        commitData(editor);
      }
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      // Tab goes on to the next cell, from a row's last cell to the next
      // row's first, Shift+Tab back, through the same checks as the arrow
      // keys; past the last cell, or before the first, it leaves the grid.
      const bool forward = passed == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
      if (TabTarget(forward, col, row)) {
        MoveTo(col, row);
        return true;
      }
      ++holdEditor_;
      setFocus(Qt::TabFocusReason);
      focusNextPrevChild(forward);
      --holdEditor_;
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return true;
    default:
      return fromEditor;
  }
}

bool TMyGrid::HoldsSeveralCells(const QString& text) {
  const QString t = text.trimmed();
  for (QChar c : t) {
    if (c == '\n' || c == '\r' || c == '\t' || c == ';' || c == ' ') return true;
  }
  return false;
}

bool TMyGrid::PasteRows(bool always) {
  if (!OnPaste) return false;
  const QString text = QGuiApplication::clipboard()->text();
  if (!always && !HoldsSeveralCells(text)) return false;
  if (text.trimmed().isEmpty()) return true;
  // The cell being typed keeps its text; the owner decides what becomes of it.
  if (QLineEdit* editor = Editor()) commitData(editor);
  OnPaste(this, text);
  return true;
}

bool TMyGrid::HandlePasteKey(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  const bool paste = event->matches(QKeySequence::Paste) ||
                     (event->key() == Qt::Key_V && mods == Qt::ControlModifier) ||
                     (event->key() == Qt::Key_Insert && mods == Qt::ShiftModifier);
  return paste && PasteRows(false);
}

QMenu* TMyGrid::MakeContextMenu(QLineEdit* editor) {
  // The menu belongs to the grid: a paste may close the editor under it.
  QMenu* menu = editor ? editor->createStandardContextMenu() : new QMenu(this);
  if (editor) menu->setParent(this, menu->windowFlags());
  if (OnPaste && !PasteCommandText.isEmpty()) {
    if (editor) menu->addSeparator();
    QAction* paste = menu->addAction(PasteCommandText);
    paste->setObjectName(QStringLiteral("pasteRows"));
    paste->setEnabled(!QGuiApplication::clipboard()->text().trimmed().isEmpty());
    connect(paste, &QAction::triggered, this, [this] { PasteRows(true); });
  }
  return menu;
}

void TMyGrid::contextMenuEvent(QContextMenuEvent* event) {
  QPointer<QMenu> menu = MakeContextMenu(nullptr);
  if (!menu->isEmpty()) menu->exec(event->globalPos());
  delete menu.data();
  event->accept();
}

void TMyGrid::keyPressEvent(QKeyEvent* event) {
  if (HandlePasteKey(event)) {
    event->accept();
    return;
  }
  if (HandleKey(event->key(), event->modifiers(), false)) {
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void TMyGrid::mousePressEvent(QMouseEvent* event) {
  // The cursor moves only through the cell-selection check; Qt's own press
  // handling would move it unchecked.
  setFocus(Qt::MouseFocusReason);
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid() && event->button() == Qt::LeftButton) {
    const int col = index.column() + FixedCols();
    const int row = index.row() + FixedRows();
    if (col != Col() || row != Row()) MoveTo(col, row);
  }
  ShowEditor();
  event->accept();
}

void TMyGrid::mouseMoveEvent(QMouseEvent* event) {
  // Dragging over the cells would move the cursor past the checks.
  if (event->buttons() != Qt::NoButton) {
    event->accept();
    return;
  }
  QTableWidget::mouseMoveEvent(event);
}

void TMyGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  ShowEditor();
}

void TMyGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableWidget::currentChanged(current, previous);
  arrivalText_ = Cells(Col(), Row());
  caretAtEnd_ = false;
  ShowEditor();
}

TMyGridDelegate::TMyGridDelegate(TMyGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QWidget* TMyGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex&) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  // Every change is in the cell at once, so the leave checks and a store of
  // the whole grid see what the user typed.
  connect(editor, &QLineEdit::textEdited, this, [this, editor] {
    emit const_cast<TMyGridDelegate*>(this)->commitData(editor);
  });
  // The editor's menu has the grid's paste command below its own.
  editor->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(editor, &QWidget::customContextMenuRequested, this, [this, editor](const QPoint& at) {
    QPointer<QMenu> menu = grid_->MakeContextMenu(editor);
    menu->exec(editor->mapToGlobal(at));
    delete menu.data();
  });
  editor_ = editor;
  return editor;
}

void TMyGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* line = static_cast<QLineEdit*>(editor);
  const QString text = index.data(Qt::EditRole).toString();
  // Setting the same text again would move the caret while the user types.
  if (line->text() != text) line->setText(text);
}

void TMyGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
  const QString text = static_cast<QLineEdit*>(editor)->text();
  if (index.data(Qt::EditRole).toString() != text) model->setData(index, text, Qt::EditRole);
}

void TMyGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  if (editor == editor_.data()) editor_.clear();
  QStyledItemDelegate::destroyEditor(editor, index);
}

bool TMyGridDelegate::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (grid_->HandlePasteKey(key)) return true;
    if (grid_->HandleKey(key->key(), key->modifiers(), true)) return true;
  }
  return QStyledItemDelegate::eventFilter(object, event);
}
