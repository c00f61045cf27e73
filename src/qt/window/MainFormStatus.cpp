// The main window's keys and the status line: Ctrl snapping, the function
// keys, the pointer position over the view and the hints of the controls.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>

#include "model/Elementi.h"
#include "qt/editing/Ceditor.h"
#include "qt/window/MainForm.h"
#include "qt/window/StatusLine.h"
#include "qt/zoom/Uzoom.h"

namespace {
// How near, in device pixels, the pointer must come to a hot spot.
constexpr double kHotSpotTolerance = 10.0;
}  // namespace

bool TMainForm::event(QEvent* event) {
  // The long hint of the control under the mouse (its status tip) goes to
  // the status line; an empty one when the mouse leaves it.
  if (event->type() == QEvent::StatusTip) {
    ShowAppHint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  if (event->type() == QEvent::WindowActivate) CatchUpCtrl();
  return QWidget::event(event);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (TakeDocumentDrop(watched, event)) return true;
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return false;
    if (type == QEvent::KeyPress)
      FormKeyDown(*key);
    else if (type == QEvent::KeyRelease)
      FormKeyUp(*key);
    else if (const std::optional<bool> window = WindowTakesKey(*key)) {
      // Accepted, the key goes to the field as typing; ignored, it is the
      // window's action's shortcut.
      key->setAccepted(!*window);
      return true;
    }
    return false;
  }
  if (watched == zoomBox && type == QEvent::Leave) ShowAppHint(QString());
  return false;
}

void TMainForm::FollowCtrl(QKeyEvent& event) {
  // Only the Ctrl key itself switches snapping. Every other key carries the
  // Ctrl state in its modifiers too, but following it there would let the
  // release of F6 switch off the snapping that F6 has just switched on for
  // placing a coordinate system.
  if (event.key() != Qt::Key_Control) return;
  const bool on = event.type() == QEvent::KeyPress;
  ctrlHeld_ = on;
  if (on == snap_) return;
  SetSnap(on);
  Qt::KeyboardModifiers shift = event.modifiers();
  shift.setFlag(Qt::ControlModifier, on);
  zoomBox->RefreshMouse(shift, QApplication::mouseButtons());
}

void TMainForm::CatchUpCtrl() {
  if (!ctrlHeld_ || QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier)) return;
  ctrlHeld_ = false;
  if (!snap_) return;
  SetSnap(false);
  RefreshPointer();
}

void TMainForm::RefreshPointer() {
  Qt::KeyboardModifiers shift = QApplication::keyboardModifiers();
  shift.setFlag(Qt::ControlModifier, snap_);
  zoomBox->RefreshMouse(shift, QApplication::mouseButtons());
}

void TMainForm::FormKeyDown(QKeyEvent& event) { FollowCtrl(event); }

void TMainForm::FormKeyUp(QKeyEvent& event) { FollowCtrl(event); }

void TMainForm::SetSnap(bool on) {
  snap_ = on;
  snapPanel->setText(on ? tr("LEPI") : QString());
}

void TMainForm::ShowAppHint(const QString& hint) {
  const TStatusFields f = SplitStatusHint(hint);
  if (!PromptShown()) HintPanel->setText(f.Hint.isEmpty() ? statusMessage_ : f.Hint);
  logKoordPanel->setText(f.World + u' ');
  KoordPanel->setText(f.Mm + u' ');
}

void TMainForm::ShowStatusMessage(const QString& text) {
  statusMessage_ = text;
  if (!PromptShown()) HintPanel->setText(text);
  const int count = ++statusMessageCount_;
  QTimer::singleShot(4000, this, [this, count] {
    if (count != statusMessageCount_) return;
    if (!PromptShown() && HintPanel->text() == statusMessage_) HintPanel->clear();
    statusMessage_.clear();
  });
}

void TMainForm::SetStatusHint(const QString& hint, const QString& mmText, const QString& worldText) {
  // The view is under the mouse: its hint is the application's hint now.
  ShowAppHint(MakeStatusHint(hint, mmText, worldText));
}

void TMainForm::zoomBoxMouseMove(Qt::KeyboardModifiers, Qt::MouseButtons buttons, int x, int y) {
  CatchUpCtrl();
  QString hint, mmText, worldText;
  TCursor cursor = crDefault;
  TRealPoint p, w;
  const bool inside = PageAt(x, y, p);
  if (!zoomBox->Dragging()) {
    // The hot spot under the pointer becomes draggable: the view then starts
    // a drag when the left button goes down on it.
    if (!buttons.testFlag(Qt::LeftButton) && inside && Editor && !zoomBox->Selecting()) {
      THotSpot* h = Editor->HotSpotAt(p, kHotSpotTolerance);
      if (h && !h->Passive) {
        hint = QString::fromStdString(h->Hint);
        cursor = h->GetCursor();
        zoomBox->SetDragMode(TZoom::TDragMode::Automatic);
        zoomBox->SetDragCursor(cursor);
      } else {
        zoomBox->SetDragMode(TZoom::TDragMode::Manual);
      }
      if (h)
        Editor->SetCurrent(h);
      else if (Editor->Current() && !Editor->Current()->Passive)
        Editor->SetCurrent(nullptr);
    }
    if (zoomBox->Dragging()) return;
    ComputeStatus(Pic(), inside, snap_, p, w, mmText, worldText);
    SetStatusHint(hint, mmText, worldText);
  }
  if (zoomBox->CursorId() != cursor) zoomBox->SetCursorId(cursor);
}

void TMainForm::zoomBoxDragOver(int x, int y, bool leaving, bool& accept) {
  accept = false;
  THotSpot* h = Editor ? Editor->Current() : nullptr;
  if (!h) return;
  TRealPoint p, w;
  const bool inside = PageAt(x, y, p);
  accept = inside;
  // The hot spot's hint stays in the hint panel while it is dragged.
  ShowPrompt(h->Hint);
  if (inside) {
    QString mmText, worldText;
    h->Constrain(p);
    ComputeStatus(Pic(), true, snap_, p, w, mmText, worldText);
    h->ShowDragImage(*zoomBox->Canvas(), p);
    SetStatusHint(QString::fromStdString(h->Hint), mmText, worldText);
  }
  if (leaving) h->HideDragImage(*zoomBox->Canvas());
}

void TMainForm::zoomBoxEndDrag(int x, int y, bool accepted) {
  ShowPrompt(std::string());
  THotSpot* h = Editor ? Editor->Current() : nullptr;
  if (!h) return;
  // Whatever ended the drag (a drop, a refused drop beside the page,
  // Escape, a lost focus), its image goes with it.
  h->HideDragImage(*zoomBox->Canvas());
  TRealPoint p, w;
  if (!PageAt(x, y, p)) return;
  QString mmText, worldText;
  h->Constrain(p);
  ComputeStatus(Pic(), true, snap_, p, w, mmText, worldText);
  if (accepted) Guarded([&] { h->Drop(p); });
  // The drop moved what lies under the pointer.
  RefreshPointer();
}
