#pragma once
// How much of a text a line edit shows whole.
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

// The width a line edit gives its text: its contents less the text margins
// and the two pixels the field keeps on each side.
inline int TextRoom(const QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  return contents.marginsRemoved(edit->textMargins()).width() - 4;
}

// Whether the field shows the text whole, in the font it draws it in.
inline bool ShowsWhole(const QLineEdit* edit, const QString& text) {
  return edit->fontMetrics().horizontalAdvance(text) <= TextRoom(edit);
}
