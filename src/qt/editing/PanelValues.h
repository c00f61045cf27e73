#pragma once
// How the panels put element values into their controls and read them back.
// Number fields remember what the last load wrote, so that a field the user
// left alone gives back the element's exact value instead of the rounded
// text it shows.
#include <QString>

#include <string>

class QLineEdit;

// Shows the value in general format with the given significant digits.
void ShowNumber(QLineEdit* edit, double value, int digits);
// The field's number: the loaded value when the text is still the loaded
// one, else the text read as a number (EConvertError when it is none).
double ReadNumber(QLineEdit* edit);

// True when the field's text is no longer what the last load wrote.
bool Edited(const QLineEdit* edit);

// A whole number of page units from millimetres typed into a field: the
// absolute value times 10, rounded (ties to even). A side no page can have
// (0, or more than a 16-bit page coordinate holds) is refused with
// "Nepravilna vrednost!".
int ReadPageUnits(QLineEdit* edit);

// The text as UTF-8 for an element; refused with a message when it holds a
// character that a document cannot store.
std::string ElementText(const QString& text);
