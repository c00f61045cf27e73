#pragma once
// The editor framework: an editor attaches to one element, shows its panel in
// the main window's tool box, fills the panel's controls from the element
// and writes changes back. It also owns the element's hot spots.
//
// What the main window calls:
//   SelectEditor(selected element, tool box, current editor) whenever the
//     selection may have changed; keep the result as the current editor. It
//     raises (a conversion error of the panel being left): show the message
//     and restore the previous selection; the old editor then stays.
//   HotSpotAt, SetCurrent, Current from the mouse and drag handlers;
//   PaintOverlay(canvas) after each paint of the picture;
//   Detach when the selected element is deleted; delete the editor after it.
#include <QGroupBox>
#include <Qt>

#include "editing/EditText.h"
#include "editing/HotSpotOwner.h"

class QWidget;
class TEditor;
class Telement;
using TPanelFactory = TEditor* (*)(Telement* element, QWidget* host);

// An editor panel: a group box with the controls of one kind of element.
// Each kind has its own panel class; its editor makes one and owns it.
class TeditorBox : public QGroupBox {
  Q_OBJECT
 public:
  explicit TeditorBox(const QString& title, QWidget* parent = nullptr);
  // The editor that shows this panel.
  TEditor* Editor = nullptr;
  // Receives the focus when the panel is shown.
  QWidget* firstControl = nullptr;
  // What Enter in a field, a click of a check box and a change of a combo
  // do: the panel is stored into the element and reloaded (EditorBoxChanged).
  // False after a failure, which has been reported.
  bool Changed();
};

class TEditor : public THotSpotOwner {
 public:
  TEditor(Telement* element, QWidget* host);
  ~TEditor() override;

  QWidget* Host;
  // The factory that made this editor (SelectEditor sets it).
  TPanelFactory MadeBy = nullptr;
  // The editor's panel, made by GetBox when the editor is made; owned.
  TeditorBox* Box = nullptr;
  bool Shown = false;
  int LoadDepth = 0;

  // Fill the controls from Element / write them into Element.
  virtual void LoadControls() = 0;
  virtual void StoreControls() = 0;
  // Marks drawn on the view after the picture has been painted.
  virtual void PaintOverlay(TCanvas& canvas);
  // Makes the editor's panel (once, from InitBox).
  virtual TeditorBox* GetBox() = 0;
  // Attaches to the element (when given) and shows the panel in Host.
  virtual void Show(Telement* element);
  // Stores, then gives the panel back.
  virtual void Hide();

  // By the mapping of the zoom view that shows the picture, when it does.
  TPoint PageToDevice(TRealPoint page) const override;
  // Fills the controls; control events meanwhile store nothing.
  void Refresh() override;
  // Stores unless the controls are being filled.
  void Apply();
  bool IsLoading() const { return LoadDepth > 0; }
  // Takes the panel out of the tool box without storing; the hot spots go,
  // so that nothing refers to the element any more.
  void Detach();

 protected:
  // Lets go of every hot spot of the element being left; a point highlight
  // is taken off the view first.
  virtual void ReleaseHotSpots();

 public:

 protected:
  // Makes Box; called by the constructors of the concrete editors.
  void InitBox();
};

// The editor for the element, made by Make (none when Make is null: an axis
// or no element); Old is stored first, reused when the same factory made
// it, otherwise hidden and destroyed. The window's table of element kinds
// gives each kind's factory.
TEditor* SelectEditor(Telement* element, QWidget* host, TEditor* old, TPanelFactory make);

// Stores the panel into its editor's element and reloads it, also when the
// store fails; a failure is then reported with a message box. Nothing while
// the panel is being loaded. False after a failure.
bool EditorBoxChanged(TeditorBox* box);

// The height of the tallest panel, for a tool box that shows every one whole.
int TallestPanelHeight();

// Runs a panel action; an error is shown as a message, a silent abort
// shows nothing. False after either.
template <typename F>
bool RunReported(F&& action);

// --- implementation of the template -------------------------------------
void ReportException(const std::exception& e);

template <typename F>
bool RunReported(F&& action) {
  try {
    action();
    return true;
  } catch (const EAbort&) {
    return false;
  } catch (const std::exception& e) {
    ReportException(e);
    return false;
  }
}
