/*
 * Keeps list positions equal to positions in LineWidthItems(): the items are added in that order,
 * so an index alone finds the width, the text and the sample.
 */
#include "qt/controls/Clinew.h"

#include <QPainter>

#include "platform/ComboItems.h"

TLineWCombo::TLineWCombo(QWidget* parent) : TDrawnCombo(parent) {
  SetOwnFont(this, "MS Sans Serif");
  for (const LineWidthItem& item : LineWidthItems()) addItem(QString::fromLatin1(item.text));
  // activated comes only from a user's pick, so setCurrentIndex in SetSelectedLineWidth does not
  // reach OnChange.
  connect(this, &QComboBox::activated, this, [this] {
    if (OnChange) OnChange(this);
  });
}

int TLineWCombo::SelectedLineWidth() const {
  const int index = currentIndex();
  return index < 0 ? -1 : LineWidthItems()[index].width;
}

void TLineWCombo::SetSelectedLineWidth(int width) {
  setCurrentIndex(count() == 0 ? -1 : NearestLineWidthIndex(LineWidthItems(), width));
}

void TLineWCombo::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected) const {
  FillItem(painter, rect, selected);
  if (index < 0 || index >= static_cast<int>(LineWidthItems().size())) return;
  const LineWidthItem& item = LineWidthItems()[index];
  // Measured from one fixed text, so that the sample lines of all items start at the same x.
  const int textWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("99.9 mm "));
  painter.drawText(rect.left() + 2, TextBaseline(rect),
                   QStringLiteral(" %1 mm ").arg(QString::fromLatin1(item.text)));
  // Pen width 0 is Qt's one-pixel line, the thinnest the screen draws.
  QPen pen(painter.pen().color(), LineSamplePenPixels(item.width, logicalDpiX()));
  // Qt's default square cap would lengthen a thick line by half its width at each end.
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  const int y = rect.top() + rect.height() / 2;
  painter.drawLine(rect.left() + 2 + textWidth, y, rect.left() + rect.width() - 12, y);
}
