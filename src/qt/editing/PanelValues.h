#pragma once
// How the panels put element values into their controls and read them back.
// Number fields remember what the last load wrote, so that a field the user
// left alone gives back the element's exact value instead of the rounded
// text it shows.
#include <QString>

#include "platform/Colors.h"
#include "platform/Canvas.h"

class QComboBox;
class QLineEdit;

// Shows the value in general format with the given significant digits.
void ShowNumber(QLineEdit* edit, double value, int digits);
// The field's number: the loaded value when the text is still the loaded
// one, else the text read as a number (EConvertError when it is none).
double ReadNumber(QLineEdit* edit);

// A whole number of page units from millimetres typed into a field: the
// absolute value times 10, rounded (ties to even). Values a 16-bit page
// coordinate cannot hold are refused with "Nepravilna vrednost!".
int ReadPageUnits(QLineEdit* edit);

// The line-width combo: 13 widths from "0.0" to "2.0" mm; showing a width
// selects the nearest item (the first of two equally near ones).
void FillLineWidths(QComboBox* combo);
void ShowLineWidth(QComboBox* combo, int width);
int LineWidthOf(const QComboBox* combo);

// The colour combo: 14 named colours; a colour outside the table shows the
// first item and is kept unchanged until the user picks another.
void FillColors(QComboBox* combo);
void ShowColor(QComboBox* combo, TColor color);
TColor ColorOf(const QComboBox* combo);
// Records the colour of the item the user picked.
void PickColor(QComboBox* combo, int index);

// The three font combos.
void FillFontNames(QComboBox* combo);
void FillFontSizes(QComboBox* combo);
void FillFontStyles(QComboBox* combo);
void ShowFontStyle(QComboBox* combo, TFontStyles style);
TFontStyles FontStyleOf(const QComboBox* combo);
int FontSizeOf(const QComboBox* combo);

// The text as UTF-8 for an element; refused with a message when it holds a
// character that a document cannot store.
std::string ElementText(const QString& text);
