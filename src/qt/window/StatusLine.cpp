/*
 * Builds the status line's texts from a pointer position and takes them apart again. ComputeStatus
 * snaps the point and formats it, MakeStatusHint joins the results into one string, and
 * SplitStatusHint must read the fields back in that same order: hint, world, millimetres.
 */
#include "qt/window/StatusLine.h"

#include <QStringList>
#include <charconv>
#include <cmath>

#include "model/Slika.h"
#include "platform/PageGeometry.h"
#include "platform/Settings.h"

TStatusFields SplitStatusHint(const QString& text) {
  const QStringList parts = text.split(kHintSeparator);
  TStatusFields f;
  // value() gives an empty string for a missing part, so a plain hint leaves both positions empty.
  f.Hint = parts.value(0);
  f.World = parts.value(1);
  f.Mm = parts.value(2);
  return f;
}

QString MakeStatusHint(const QString& hint, const QString& mmText, const QString& worldText) {
  if (mmText.isEmpty() && worldText.isEmpty()) return {};
  return hint + kHintSeparator + worldText + kHintSeparator + QStringLiteral("  ") + mmText;
}

QString ShortHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(u'|');
  return bar < 0 ? hint : hint.left(bar);
}

QString LongHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(u'|');
  return bar < 0 ? hint : hint.mid(bar + 1);
}

TRealPoint SnapToRaster(TRealPoint p) {
  // With kSnapUnits at 50, 75 / 50 = 1.5 goes to 2 and 125 / 50 = 2.5 also to 2, so both snap to
  // 100.
  auto snap = [](double v) { return std::nearbyint(v / kSnapUnits) * kSnapUnits; };
  return {snap(p.x), snap(p.y)};
}

QString FormatTwoDecimals(double v, char separator) {
  // Formatted without the C locale's help, which would follow whatever the
  // process's locale is, then given the user's separator.
  char buf[400];
  // The longest double needs 309 digits, a sign, the point and two decimals, which buf holds.
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  if (r.ec != std::errc()) return {};
  QString text = QString::fromLatin1(buf, r.ptr - buf);
  text.replace(u'.', QChar::fromLatin1(separator));
  return text;
}

void ComputeStatus(const TSlika& picture, bool inside, bool snap, TRealPoint& p, TRealPoint& w,
                   QString& mmText, QString& worldText) {
  if (!inside) return;
  if (snap) p = SnapToRaster(p);
  const char sep = RunSettings().DecimalSeparator;
  mmText = FormatTwoDecimals(static_cast<double>(PageToMm(p.x)), sep) + QStringLiteral(" mm ") +
           FormatTwoDecimals(static_cast<double>(PageToMm(p.y)), sep) + QStringLiteral(" mm");
  // p is already snapped here, so both texts describe the same point.
  if (picture.ElementPageToWorld(picture.Selected(), p, w))
    worldText = FormatTwoDecimals(w.x, sep) + u' ' + FormatTwoDecimals(w.y, sep);
}
