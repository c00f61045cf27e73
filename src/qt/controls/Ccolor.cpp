#include "qt/controls/Ccolor.h"

#include <QPainter>

#include "platform/ComboItems.h"
#include "platform/Translate.h"

namespace {

QColor ScreenColor(TColor color) {
  const std::uint32_t rgb = ColorToRGB(color);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

}  // namespace

TColorCombo::TColorCombo(QWidget* parent) : TDrawnCombo(parent) {
  SetOwnFont(this, "MS Sans Serif");
  // Shown in the user's language; the colour goes by the item's place.
  for (const ColorItem& item : ColorItems())
    addItem(QString::fromStdString(Translate("ComboItems", item.name)), static_cast<qlonglong>(item.value));
  connect(this, &QComboBox::activated, this, [this](int index) {
    selectedColor_ = static_cast<TColor>(itemData(index).toLongLong());
    if (OnChange) OnChange(this);
  });
}

void TColorCombo::SetSelectedColor(TColor color) {
  if (count() > 0) setCurrentIndex(ColorItemIndex(color));
  selectedColor_ = color;
}

void TColorCombo::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected) const {
  FillItem(painter, rect, selected);
  if (index < 0 || index >= count()) return;
  const QString name = itemText(index);
  const int textLeft = QFontMetrics(font()).horizontalAdvance(QStringLiteral("WWWW"));
  painter.drawText(rect.left() + textLeft, TextBaseline(rect), name);
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(ScreenColor(static_cast<TColor>(itemData(index).toLongLong())));
  // The swatch covers the pixels 3 in from the item's top, left and bottom
  // up to 10 before the text; Qt's outline of a rectangle is one pixel wider
  // and higher than the rectangle, hence the -1.
  const QRect swatch(QPoint(rect.left() + 3, rect.top() + 3),
                     QPoint(rect.left() + textLeft - 11, rect.bottom() - 3));
  painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}
