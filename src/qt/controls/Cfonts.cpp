#include "qt/controls/Cfonts.h"

#include <QAbstractItemView>
#include <QCollator>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "platform/ComboItems.h"
#include "platform/Translate.h"
#include "qt/Fonts.h"

namespace {

constexpr int kMaxFontNameLength = 255;

// An edit field without completion: what the user types stays as typed.
void MakeEditable(QComboBox* combo) {
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
}

// Puts text into the field; the item with that text, if any, becomes the
// current one, so that the open list starts there. The same text again
// changes nothing (the caret stays where the user has it).
void ShowText(QComboBox* combo, const QString& text) {
  if (combo->currentText() == text) return;
  const int index = combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
  if (index >= 0) combo->setCurrentIndex(index);
  if (combo->currentText() != text) combo->setEditText(text);
}

// The font name's field. A name longer than the field is shown with its
// middle left out while the field is not being edited, so that both its
// family and its ending ("CE", "Bold") stay readable; the text itself is
// never changed, and editing shows and scrolls the whole name as usual.
class TNameEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The same room the field gives its text: the contents less the text
    // margins and the field's own two pixels on each side.
    const QRect room =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);
    if (hasFocus() || fontMetrics().horizontalAdvance(text()) <= room.width()) {
      QLineEdit::paintEvent(event);
      return;
    }
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width()));
  }
};

bool IsReturn(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

}  // namespace

TFontNameCombo::TFontNameCombo(QWidget* parent) : QComboBox(parent) {
  SetOwnFont(this, "MS Sans Serif");
  setLineEdit(new TNameEdit(this));
  MakeEditable(this);
  lineEdit()->setMaxLength(kMaxFontNameLength);
  // The names the program and its documents ask for ("Arial CE", "MS Serif")
  // are drawn through substitutes; they are fonts of this screen too.
  QStringList names = QFontDatabase::families() + SubstitutedFontNames();
  names.removeDuplicates();
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::sort(names.begin(), names.end(),
            [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  addItems(names);
  setEditText(QString());
  // The keys reach the field through the combo, which has the focus, or
  // straight; both ways pass the filter.
  installEventFilter(this);
  lineEdit()->installEventFilter(this);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
    if (onChange) onChange(this);
  });
  connect(this, &QComboBox::activated, this, [this] {
    if (onChange) onChange(this);
  });
}

void TFontNameCombo::showPopup() {
  QComboBox::showPopup();
  QWidget* popup = view()->window();
  if (popup == window()) return;
  // The items are drawn in the combo's font; the view's may differ.
  const QFontMetrics ownFont(font()), viewFont(view()->font());
  int longest = 0;
  for (int i = 0; i < count(); ++i)
    longest = std::max({longest, ownFont.horizontalAdvance(itemText(i)), viewFont.horizontalAdvance(itemText(i))});
  // The item's own margins on both sides of its text.
  constexpr int kItemMargins = 24;
  const int wanted = popup->width() - view()->viewport()->width() + longest + kItemMargins;
  if (wanted <= popup->width()) return;
  QRect r = popup->geometry();
  r.setWidth(wanted);
  // Wider to the right, unless the screen ends there.
  if (const QScreen* screen = popup->screen()) {
    const QRect room = screen->availableGeometry();
    if (r.right() > room.right()) r.moveRight(room.right());
    if (r.left() < room.left()) r.moveLeft(room.left());
  }
  popup->setGeometry(r);
}

QString TFontNameCombo::SelectedFont() const { return currentText(); }

void TFontNameCombo::SetSelectedFont(const QString& name) { ShowText(this, name.left(kMaxFontNameLength)); }

bool TFontNameCombo::eventFilter(QObject* object, QEvent* event) {
  // Enter takes the text as it is. Qt's editable combo would look it up in
  // the list (and do nothing for a name that is not there).
  if ((object == this || object == lineEdit()) && event->type() == QEvent::KeyPress &&
      IsReturn(static_cast<QKeyEvent*>(event))) {
    if (onChange) onChange(this);
    return true;
  }
  return QComboBox::eventFilter(object, event);
}

TFontSizeCombo::TFontSizeCombo(QWidget* parent) : QComboBox(parent) {
  resize(width() / 2, height());
  SetOwnFont(this, "MS Sans Serif");
  MakeEditable(this);
  for (int size = 10; size <= 55; size += 5) addItem(QString::number(size));
  setEditText(QString());
  // The keys reach the field through the combo, which has the focus and
  // hands them on past the field's filters, or straight: the filter watches
  // both.
  installEventFilter(this);
  lineEdit()->installEventFilter(this);
  connect(lineEdit(), &QLineEdit::textEdited, this, &TFontSizeCombo::TextChanged);
  connect(this, &QComboBox::activated, this, &TFontSizeCombo::TextChanged);
}

int TFontSizeCombo::SelectedFontSize() const { return FontSizeOfText(currentText().toStdString()); }

void TFontSizeCombo::SetSelectedFontSize(int size) { ShowText(this, QString::number(size)); }

void TFontSizeCombo::TextChanged() {
  const std::optional<int> size = FontSizeAfterEdit(currentText().toStdString());
  if (!size) return;
  const QString text = QString::number(*size);
  if (currentText() != text) setEditText(text);
  if (onChange) onChange(this);
}

bool TFontSizeCombo::eventFilter(QObject* object, QEvent* event) {
  if ((object != this && object != lineEdit()) || event->type() != QEvent::KeyPress)
    return QComboBox::eventFilter(object, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Enter is let through by the typing filter but has nothing to do here;
  // Qt's combo would pick the matching item and report a change twice.
  if (IsReturn(key)) return true;
  // Only digits and Backspace type; the caret keys, Delete and Tab (which
  // type nothing) work as in any field. Every other character, also the
  // control characters of Ctrl+V and the like, is dropped.
  const QString text = key->text();
  const bool types = !text.isEmpty() && key->key() != Qt::Key_Delete && key->key() != Qt::Key_Tab &&
                     key->key() != Qt::Key_Backtab && key->key() != Qt::Key_Escape;
  if (types) {
    const QChar c = text.front();
    if (!(c >= u'0' && c <= u'9') && c != u'\b') return true;
  }
  return QComboBox::eventFilter(object, event);
}

TFontStyleCombo::TFontStyleCombo(QWidget* parent) : TDrawnCombo(parent) {
  SetOwnFont(this, "MS Serif");
  for (const char* item : FontStyleItems()) addItem(QString::fromStdString(Translate("ComboItems", item)));
  connect(this, &QComboBox::activated, this, [this] {
    if (onChange) onChange(this);
  });
}

TFontStyles TFontStyleCombo::SelectedFontStyle() const { return FontStylesOfItem(currentIndex()); }

void TFontStyleCombo::SetSelectedFontStyle(TFontStyles styles) { setCurrentIndex(FontStyleItemIndex(styles)); }

void TFontStyleCombo::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected) const {
  FillItem(painter, rect, selected);
  if (index < 0 || index >= count()) return;
  QFont styled = font();
  const TFontStyles styles = FontStylesOfItem(index);
  styled.setBold(styles & fsBold);
  styled.setItalic(styles & fsItalic);
  painter.setFont(styled);
  const QFontMetrics metrics(styled);
  painter.drawText(rect.left() + 2, rect.top() + (rect.height() - metrics.height()) / 2 + metrics.ascent(),
                   itemText(index));
}
