#pragma once
// Small builders of the panels' controls: each places a control by name at
// its place in the panel with its hint, and binds its event to the panel's
// store (TeditorBox::Changed). And the handlers that several panels share.
#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QWidget>

#include "qt/controls/ComboBase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEditor;
class TLinePen;
class TeditorBox;

// A text of the panels in the user's language; the builders below take
// their texts and hints as written and translate them here, so a caller
// marks each with QT_TRANSLATE_NOOP("Editors", ...).
inline QString PanelText(const char* text) { return QCoreApplication::translate("Editors", text); }

// The hint shows as a tool tip and in the status bar.
void SetHint(QWidget* w, const char* hint);

template <typename W>
W* Place(W* w, const char* name, int x, int y, int width, int height, const char* hint = nullptr) {
  w->setObjectName(name);
  w->setGeometry(x, y, width, height);
  SetHint(w, hint);
  return w;
}

// A label of its text's size with its top-left corner at x, y.
QLabel* Label(QWidget* panel, const char* name, const char* text, int x, int y);
// A raised line across the panel at y, inside its frame. Lines are placed
// first; BreakBevels then leaves them out under the section labels and check
// boxes placed over them, so that they never strike through a text.
void Bevel(QWidget* panel, int y);
void BreakBevels(QWidget* panel);

// An edit field whose Enter stores the panel.
QLineEdit* NumberEdit(TeditorBox* panel, const char* name, int x, int y, int w, const char* hint = nullptr);
// Check boxes and pens store the panel when changes is set.
QCheckBox* Check(TeditorBox* panel, const char* name, const char* text, int x, int y, int w,
                 const char* hint = nullptr, bool changes = true);
// A width combo at x, y with the colour combo 32 pixels below it.
TLinePen* Pen(TeditorBox* panel, const char* widthName, const char* colorName, int x, int y, int w,
              const char* widthHint, const char* colorHint, bool changes = true);
// A button that takes no focus.
QPushButton* Button(QWidget* panel, const char* name, const char* text, int x, int y, int w, int h,
                    const char* hint);

// The previous/next buttons of the function and point-set panels: the
// picture selects the previous or next element of the editor's kind (a
// regression line counts as a function), wrapping around.
void SelectNeighbour(TEditor* editor, bool next);
// The two 17-pixel buttons "<" and ">" at the panel's top right that do it.
void NeighbourButtons(TeditorBox* panel, const char* prevName, const char* nextName, const char* prevHint,
                      const char* nextHint, QPushButton*& prev, QPushButton*& next);
// "Uredi regresijo" and "Uredi točke": from a point set to its regression
// line and back.
void SelectPointsOrLine(TEditor* editor);
