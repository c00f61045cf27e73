// Undo and redo in the main window. After every change to the picture (a
// stored panel, a drop, a new or deleted element, a point inserted or
// deleted) the window records a snapshot of the document from the event
// loop, so that all the setters one command calls make a single step. Undo
// and redo put a picture made from a snapshot in place, as Load does.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "model/Elementi.h"
#include "qt/editing/Ceditor.h"
#include "qt/window/MainForm.h"
#include "qt/zoom/Uzoom.h"

void TMainForm::ResetHistory() {
  stepPending_ = false;
  doc_->ResetHistory();
  UpdateButtons();
}

void TMainForm::ScheduleStep() {
  if (restoring_ || stepPending_) return;
  stepPending_ = true;
  QTimer::singleShot(0, this, [this] {
    if (stepPending_) RecordStep();
  });
}

void TMainForm::RecordStep() {
  stepPending_ = false;
  doc_->History().Record(CaptureSnapshot(Pic()));
  UpdateButtons();
}

void TMainForm::sbUndoClick() { StepHistory(true); }
void TMainForm::sbRedoClick() { StepHistory(false); }

void TMainForm::StepHistory(bool back) {
  // A hot spot being dragged belongs to the picture that is shown.
  if (zoomBox->Dragging()) return;
  // Input typed into the panel but not yet stored is stored first, as it
  // would be when the panel is left. A panel that cannot store its input
  // keeps it, with its message, and nothing is undone.
  if (Editor) Editor->Apply();
  stepPending_ = false;
  TSnapshot now = CaptureSnapshot(Pic());
  const TSnapshot* step = nullptr;
  if (now.document == doc_->History().Current().document) {
    doc_->History().Record(std::move(now));  // keeps the selection of the step
    step = back ? doc_->History().Undo() : doc_->History().Redo();
  } else if (!back) {
    // What was stored just now is the newest change: nothing is left to redo.
    doc_->History().Record(std::move(now));
  } else if ((step = doc_->History().Undo()) && step->document == now.document) {
    // The store took the newest step back by itself (a point row inserted
    // and left empty goes again): the picture is the step before, and the
    // newest step stays on the redo side.
  } else {
    // The stored input is a step of its own, and undo takes it back, so that
    // redo brings the typed values again.
    if (step) doc_->History().Redo();
    doc_->History().Record(std::move(now));
    step = doc_->History().Undo();
  }
  UpdateButtons();
  if (!step) return;
  try {
    ShowSnapshot(*step);
  } catch (...) {
    // Snapshots are the document writer's own bytes; should one not read
    // back, the history starts over from the picture that is still shown.
    ResetHistory();
    throw;
  }
}

void TMainForm::ShowSnapshot(const TSnapshot& snapshot) {
  std::unique_ptr<TSlika> picture = RestoreSnapshot(snapshot);
  // The new panel takes the focus when it is shown; the focus goes back to
  // where it was, so that Ctrl+Z pressed again undoes again.
  const QPointer<QWidget> focus = QApplication::focusWidget();
  // A control of the panel comes back as the same control of the new panel.
  const QString panelControl =
      focus && Editor && Editor->Box && Editor->Box->isAncestorOf(focus) ? focus->objectName() : QString();
  restoring_ = true;
  // The panel goes back without storing: the snapshot is what it shows next.
  if (Editor) {
    Editor->Detach();
    delete Editor;
    Editor = nullptr;
  }
  doc_->Replace(std::move(picture));
  zoomBox->ClearOverlay();
  Pic().RefreshList();
  restoring_ = false;
  UpdateEditor();
  UpdateButtons();
  if (focus && focus->isVisible() && focus->window() == this) {
    focus->setFocus();
  } else if (!panelControl.isEmpty() && Editor && Editor->Box) {
    if (auto* control = Editor->Box->findChild<QWidget*>(panelControl)) control->setFocus();
  }
}

namespace {
enum class TTextKey { Undo, Redo, Copy };

// Whether the widget with the focus takes the key for its own text: undo and
// redo while the text has typing of its own to take back or bring again,
// copy in every text field and in the point grid, which copies its cells.
// The window's undo goes on where the field has nothing of its own, so that
// after a store (which reloads the field) Ctrl+Z takes the store back.
bool TextTakes(TTextKey key) {
  QWidget* w = QApplication::focusWidget();
  if (!w) return false;
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    if (!combo->isEditable()) return false;
    w = combo->lineEdit();
  }
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (key == TTextKey::Copy) return true;
    if (edit->isReadOnly()) return false;
    return key == TTextKey::Undo ? edit->isUndoAvailable() : edit->isRedoAvailable();
  }
  QTextDocument* text = nullptr;
  if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
    if (!memo->isReadOnly()) text = memo->document();
    else if (key != TTextKey::Copy) return false;
  } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
    if (!rich->isReadOnly()) text = rich->document();
    else if (key != TTextKey::Copy) return false;
  } else if (qobject_cast<QAbstractSpinBox*>(w)) {
    return true;
  } else {
    return key == TTextKey::Copy && qobject_cast<QAbstractItemView*>(w);
  }
  if (key == TTextKey::Copy) return true;
  return key == TTextKey::Undo ? text->isUndoAvailable() : text->isRedoAvailable();
}
}  // namespace

std::optional<bool> TMainForm::WindowTakesKey(const QKeyEvent& event) const {
  const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
  const int key = event.key();
  TTextKey kind;
  if (mods == Qt::ControlModifier && key == Qt::Key_Z)
    kind = TTextKey::Undo;
  else if ((mods == Qt::ControlModifier && key == Qt::Key_Y) ||
           (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z))
    kind = TTextKey::Redo;
  else if (mods == Qt::ControlModifier && key == Qt::Key_C)
    kind = TTextKey::Copy;
  else
    return std::nullopt;
  return !TextTakes(kind);
}
