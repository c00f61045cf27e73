#include "qt/controls/ComboBase.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace {

// Setting a weight or style marks it as chosen even at its default value, and a widget inherits
// only unmarked attributes from its parent. The size is left to the caller.
QFont CompleteFont(const char* family) {
  QFont font(QString::fromLatin1(family));
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

// Draws the items of the open list through the combo's DrawItem.
class TDrawnItemDelegate : public QStyledItemDelegate {
 public:
  explicit TDrawnItemDelegate(TDrawnCombo* combo) : QStyledItemDelegate(combo), combo_(combo) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // DrawItem may change the pen and font, and the view goes on using this painter for the next
    // item.
    painter->save();
    combo_->DrawItem(*painter, option.rect, index.row(), option.state & QStyle::State_Selected);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), combo_->ItemHeight()};
  }

 private:
  TDrawnCombo* combo_;
};

}  // namespace

QFont PanelFont() {
  QFont font = CompleteFont("Arial CE");
  font.setPixelSize(13);
  return font;
}

void SetOwnFont(QWidget* widget, const char* family) {
  QFont font = CompleteFont(family);
  font.setPointSize(8);
  widget->setFont(font);
}

TDrawnCombo::TDrawnCombo(QWidget* parent) : QComboBox(parent) {}

void TDrawnCombo::showPopup() {
  if (!drawnList_) {
    drawnList_ = true;
    setItemDelegate(new TDrawnItemDelegate(this));
  }
  QComboBox::showPopup();
}

void TDrawnCombo::changeEvent(QEvent* event) {
  // A new font before the first showing changes nothing but the box's own
  // font: the box measures itself afresh when first shown, and the list, a
  // window that takes the box's font, takes it when it is made. QComboBox
  // would make the list now to give it the font, and a panel sets the fonts
  // of many combos.
  if (event->type() == QEvent::FontChange && !shownOnce_ && !isEditable() &&
      sizeAdjustPolicy() == AdjustToContentsOnFirstShow) {
    QWidget::changeEvent(event);
    return;
  }
  QComboBox::changeEvent(event);
}

void TDrawnCombo::showEvent(QShowEvent* event) {
  shownOnce_ = true;
  QComboBox::showEvent(event);
}

int TDrawnCombo::ItemHeight() const { return fontMetrics().height() + 3; }

void TDrawnCombo::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  if (currentIndex() < 0) return;
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // Keeps a long text or sample line off the frame and the arrow.
  painter.setClipRect(field);
  DrawItem(painter, field, currentIndex(), hasFocus());
}

void TDrawnCombo::FillItem(QPainter& painter, const QRect& rect, bool selected) const {
  painter.fillRect(rect, palette().brush(selected ? QPalette::Highlight : QPalette::Base));
  painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter.setFont(font());
}

int TDrawnCombo::TextBaseline(const QRect& rect) const {
  const QFontMetrics metrics(font());
  // Centres the text line: top 10, height 20 and a font of height 14 with ascent 11 give 10 + 3 +
  // 11 = 24.
  return rect.top() + (rect.height() - metrics.height()) / 2 + metrics.ascent();
}
