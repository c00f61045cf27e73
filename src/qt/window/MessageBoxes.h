#pragma once
// The program's messages and Yes/No questions shown as real message boxes
// over the active window.
class QLocale;
class QWidget;

// Installs the message boxes as the program's message and question functions.
void InstallMessageBoxes();
// The window a box is placed over: the modal dialog or the active window,
// else the program's visible main window; null when there is none.
QWidget* MessageParent();

// The decimal separator of a locale for the numbers shown to the user: its
// own when it is one plain character, otherwise the full stop.
char DecimalSeparatorOf(const QLocale& locale);
// That of the user's locale (the process's LC_ALL, LC_NUMERIC or LANG).
char SystemDecimalSeparator();
// Stores it in the run's settings; called once at start.
void UseSystemDecimalSeparator();
