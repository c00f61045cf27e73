#pragma once
// The font names that documents and the program ask for ("Arial CE",
// "Times New Roman CE", "MS Sans Serif", "MS Serif") drawn with free fonts of
// the same metrics where they exist.
#include <QStringList>

// Installs the substitutions in Qt's font database; call once after the
// QApplication is made and before the first font is used.
void InstallFontSubstitutes();

// The names that InstallFontSubstitutes gives a substitute, as written.
QStringList SubstitutedFontNames();
