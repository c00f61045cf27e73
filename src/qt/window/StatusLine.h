#pragma once
// The texts of the status line. While the mouse is over the view, one status
// hint carries three fields separated by the character U+00FF: a hot spot's
// hint, the position in the selected element's own units, and the position
// in millimetres behind two blanks. An empty status hint shows no position.
#include <QString>

#include "formula/RealPoint.h"

class TSlika;
class Telement;

inline constexpr QChar kHintSeparator = QChar(0x00FF);
// Positions snap to multiples of this many page units (5 mm).
inline constexpr int kSnapUnits = 50;

struct TStatusFields {
  QString Hint;
  QString World;
  QString Mm;
};

// The three fields of a status hint; a missing field is empty and the third
// ends at a further separator, if any.
TStatusFields SplitStatusHint(const QString& text);
// The status hint of a hot spot's hint and the two positions; empty when
// both positions are empty.
QString MakeStatusHint(const QString& hint, const QString& mmText, const QString& worldText);

// A control's hint is "short|long": the short part is its tooltip, the long
// part goes to the status line. A hint without "|" serves as both.
QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);

// Each coordinate rounded to the nearest multiple of kSnapUnits, ties to even.
TRealPoint SnapToRaster(TRealPoint p);
// "%.2f" with the given decimal separator.
QString FormatTwoDecimals(double v, char separator);

// The pointer's position for the status line: when inside, p is snapped if
// snap is on, mmText := "x mm y mm" and, when the picture gives the selected
// element's units, w and worldText := "x y". Nothing happens when not inside.
void ComputeStatus(const TSlika& picture, bool inside, bool snap, TRealPoint& p, TRealPoint& w,
                   QString& mmText, QString& worldText);
