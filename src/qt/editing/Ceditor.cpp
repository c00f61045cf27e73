#include "qt/editing/Ceditor.h"

#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

#include "formula/Utils.h"
#include "model/Elementi.h"
#include "model/Slika.h"
#include "platform/Messages.h"
#include "qt/editing/Ueditors.h"
#include "qt/zoom/Zoom.h"

TeditorBox::TeditorBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
  // The panel keeps its own font, so that it looks the same in the tool box.
  QFont font("Arial CE");
  font.setPixelSize(13);
  setFont(font);
}

bool TeditorBox::Changed() { return EditorBoxChanged(this); }

TEditor::TEditor(Telement* element, QWidget* host) : THotSpotOwner(element), Host(host) {}

TPoint TEditor::PageToDevice(TRealPoint page) const {
  TSlika* picture = Picture();
  auto* view = picture ? dynamic_cast<TZoom*>(picture->View()) : nullptr;
  if (!view) return THotSpotOwner::PageToDevice(page);
  view->UpdateMapping();
  return view->LogicalToDevice(RealPointToPoint(page));
}

TEditor::~TEditor() {
  // Point hot spots call back into the editor when they are told that they
  // stop being current; that must happen while the editor is still whole.
  SetCurrent(nullptr);
  // The panel goes once the event being handled is done: the editor often
  // goes from inside an event of one of its controls (a button that selects
  // another kind of element, a key in a field that undoes the picture).
  if (Box) {
    Box->Editor = nullptr;
    Box->hide();
    Box->setParent(nullptr);
    Box->deleteLater();
  }
}

void TEditor::InitBox() {
  Box = GetBox();
  if (Box) {
    Box->Editor = this;
    Box->hide();
  }
}

void TEditor::PaintOverlay(TCanvas&) {}

void TEditor::Refresh() {
  ++LoadDepth;
  struct Done {
    int& depth;
    ~Done() { --depth; }
  } done{LoadDepth};
  LoadControls();
}

void TEditor::Apply() {
  if (IsLoading()) return;
  // One store is one change of the picture, however many fields it sets.
  const TSlika::TChangeBatch batch(Element ? Element->Slika() : nullptr);
  StoreControls();
}

void TEditor::ReleaseHotSpots() {
  SetCurrent(nullptr);
  SetHotSpots(nullptr);
}

void TEditor::Show(Telement* element) {
  if (element && element != Element) {
    ReleaseHotSpots();
    Element = element;
  }
  if (!Shown && Box) {
    Box->setParent(Host);
    Box->move(5, 5);
    Box->show();
    Shown = true;
  }
  MakeHotSpots();
  Refresh();
  if (Box && Box->firstControl) {
    QWidget* first = Box->firstControl;
    first->setFocus();
    // What the user types replaces the field's text, as after Tab.
    if (auto* edit = qobject_cast<QLineEdit*>(first))
      edit->selectAll();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(first))
      memo->selectAll();
  }
}

void TEditor::Detach() {
  ReleaseHotSpots();
  if (Box && Shown) {
    Box->hide();
    Box->setParent(nullptr);
  }
  Shown = false;
}

void TEditor::Hide() {
  Apply();
  Detach();
}

TEditor* SelectEditor(Telement* element, QWidget* host, TEditor* old, TPanelFactory make) {
  if (old) old->Apply();
  if (!element) make = nullptr;
  const bool reuse = old && make && old->MadeBy == make;
  std::unique_ptr<TEditor> made;
  if (make && !reuse) {
    made.reset(make(element, host));
    made->MadeBy = make;
  }
  if (old && !reuse) {
    old->Hide();
    delete old;
  }
  TEditor* result = reuse ? old : made.release();
  if (result) result->Show(element);
  return result;
}

bool EditorBoxChanged(TeditorBox* box) {
  TEditor* editor = box ? box->Editor : nullptr;
  if (!editor || editor->IsLoading()) return true;
  bool stored = false;
  const bool ok = RunReported([&] {
    struct Reload {
      TEditor* editor;
      bool& stored;
      ~Reload() {
        // The controls always come back to what the element holds; a failure
        // of the reload itself cannot be reported from here.
        try {
          editor->Refresh();
        } catch (...) {
        }
      }
    } reload{editor, stored};
    editor->Apply();
    stored = true;
  });
  return ok && stored;
}

void ReportException(const std::exception& e) {
  const std::string text = e.what();
  if (!text.empty()) ShowMessage(text);
}
