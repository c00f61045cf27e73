#pragma once
// A picture shown in a tool box the way the main window does it: the
// selection goes through SelectEditor, messages are recorded, the view lends
// a recording canvas and maps 1 page unit to 1 pixel (y up).
#include "qt/ShownPanel.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/Document.h"
#include "qt/Typing.h"
#include "model/Elementi.h"
#include "platform/Messages.h"
#include "qt/controls/Ccolor.h"
#include "qt/controls/Cfonts.h"
#include "qt/controls/Clinew.h"
#include "qt/controls/Mysgrid.h"
#include "qt/editing/Ueditors.h"
#include "qt/window/ElementTools.h"
#include "support/RecordingCanvas.h"

class TestView : public IPictureView {
 public:
  TRecordingCanvas canvas;
  int invalidations = 0;
  void SetPageSize(int, int) override {}
  void Invalidate() override { ++invalidations; }
  TCanvas* Canvas() override { return &canvas; }
};

// The first line of each message.
inline std::vector<std::string> FirstLines(const std::vector<std::string>& messages) {
  std::vector<std::string> lines;
  for (const std::string& m : messages) lines.push_back(m.substr(0, m.find('\n')));
  return lines;
}

class EditorFixture {
 public:
  EditorFixture() : EditorFixture(std::make_unique<TSlika>(nullptr, nullptr)) {}

  explicit EditorFixture(std::unique_ptr<TSlika> p) {
    host.resize(200, 460);
    host.show();
    host.activateWindow();
    if (!QTest::qWaitForWindowActive(&host)) ADD_FAILURE() << "the tool box is not active";
    Attach(std::move(p));
  }

  ~EditorFixture() {
    if (editor) {
      editor->Detach();
      delete editor;
    }
    picture.reset();
  }

  // Shows a picture as the window does after New or Load.
  void Attach(std::unique_ptr<TSlika> p) {
    if (editor) {
      editor->Detach();
      delete editor;
      editor = nullptr;
    }
    picture = std::move(p);
    picture->SetView(&view);
    picture->OnSelect = [this](TSlika& s) { editor = SelectEditor(s.Selected(), &host, editor, PanelFactory(s.Selected())); };
    editor = SelectEditor(picture->Selected(), &host, editor, PanelFactory(picture->Selected()));
  }

  // Selects as the element list does: a failed store keeps the old one.
  void Select(Telement* e) {
    try {
      picture->SetSelected(e);
    } catch (const std::exception& ex) {
      ShowMessage(ex.what());
    }
  }

  // Replaces the field's text and presses Enter in it.
  static void Type(QLineEdit* edit, const QString& text) { TypeAndEnter(edit, text); }
  static void TypeMemo(QPlainTextEdit* memo, const QString& text) {
    memo->setFocus();
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClicks(memo, text);
    QTest::keyClick(memo, Qt::Key_Return);
  }
  static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // Picks the item with that text from a drop-down list, as a click in its
  // open list does.
  static void Pick(QComboBox* combo, const QString& text) {
    const int target = combo->findText(text);
    combo->setFocus();
    combo->setCurrentIndex(target);
    emit combo->activated(target);
  }

  // The main window's drag of the hot spot under `from` to `to`, with Ctrl
  // snapping to 5 mm. False when no draggable hot spot is there.
  bool Drag(TRealPoint from, TRealPoint to, bool ctrl = false) {
    THotSpot* h = editor->HotSpotAt(from, 10.0);
    if (h) editor->SetCurrent(h);
    if (!h || h->Passive) return false;
    auto place = [&](TRealPoint p) {
      h->Constrain(p);
      if (ctrl) p = {std::nearbyint(p.x / 50) * 50, std::nearbyint(p.y / 50) * 50};
      return p;
    };
    h->ShowDragImage(view.canvas, place({(from.x + to.x) / 2, (from.y + to.y) / 2}));
    h->ShowDragImage(view.canvas, place(to));
    const TRealPoint p = place(to);
    THotSpot* current = editor->Current();
    current->HideDragImage(view.canvas);
    current->Drop(p);
    return true;
  }

  std::vector<std::string> messages;
  TMessageScope scope{[this](const std::string& t) { messages.push_back(t); }};
  TestView view;
  QWidget host;
  std::unique_ptr<TSlika> picture;
  TEditor* editor = nullptr;
};

// One point set chosen in the tool box, with the point grid focused. Its
// coordinate system has the origin at page (100, 100) and 1 unit per cm:
// world (x, y) is page (100 + 100x, 100 + 100y).
struct PointSetFixture : EditorFixture {
  TKoordinatniS* ks = TKoordinatniS::Create(picture.get(), {100, 100});
  TTocke* points = TTocke::Create(picture.get(), ks);
  TMyGrid* g = nullptr;

  explicit PointSetFixture(const std::vector<TRealPoint>& start = {}, bool line = false) {
    for (const TRealPoint& p : start) points->SetPoint(points->Count(), p);
    points->SetDrawRegresija(line);
    Select(points);
    g = ShownPanel<TTockePanel>()->MyGrid1;
    g->setFocus();
  }
  TTockeEditor* E() const { return static_cast<TTockeEditor*>(editor); }

  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }
  static void Keys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
};
