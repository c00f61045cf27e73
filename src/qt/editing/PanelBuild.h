#pragma once
// Small builders of the panels' controls: each places a control by name at
// its place in the panel with its hint, and binds its event to the holder
// form's handler.
#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QWidget>

#include "qt/controls/ComboBase.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TColorCombo;
class TEditorsForm;
class TLineWCombo;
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

// An edit field whose Enter stores the panel.
QLineEdit* NumberEdit(TEditorsForm* f, QWidget* panel, const char* name, int x, int y, int w,
                      const char* hint = nullptr);
// Check boxes and combos store the panel when changes is set.
QCheckBox* Check(TEditorsForm* f, QWidget* panel, const char* name, const char* text, int x, int y,
                 int w, const char* hint = nullptr, bool changes = true);
TLineWCombo* WidthCombo(TEditorsForm* f, QWidget* panel, const char* name, int x, int y, int w,
                      const char* hint, bool changes = true);
TColorCombo* ColorCombo(TEditorsForm* f, QWidget* panel, const char* name, int x, int y, int w,
                      const char* hint, bool changes = true);
// A button that takes no focus.
QPushButton* Button(QWidget* panel, const char* name, const char* text, int x, int y, int w,
                    int h, const char* hint);
