#pragma once
// The three combos of the axis numbers' font: its name, its size and its
// style. Each gives its value as one property, so an editor reads and writes
// values and never item indexes.
#include "platform/Canvas.h"
#include "qt/controls/ComboBase.h"

// A font name: an edit field with the sorted names of the screen's fonts
// and of the program's font substitutions, taken once when the combo is
// made. A typed name that no font has stays as typed.
class TFontNameCombo : public QComboBox {
  Q_OBJECT

 public:
  explicit TFontNameCombo(QWidget* parent = nullptr);

  // The text of the field (at most 255 characters).
  QString SelectedFont() const;
  // Raises no change event.
  void SetSelectedFont(const QString& name);

  // Told after every edit of the text, a pick from the list and Enter.
  TNotifyEvent onChange;

  // The open list is as wide as its longest name needs, even where the
  // field is narrower.
  void showPopup() override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;
};

// A font size: an edit field that takes only digits, with the sizes 10 to 55
// in steps of 5 in its list. After every edit the text is read as a number,
// limited to 100 and written back in decimal form.
class TFontSizeCombo : public QComboBox {
  Q_OBJECT

 public:
  explicit TFontSizeCombo(QWidget* parent = nullptr);

  // The text as an integer; 0 for an empty text or one that is not a number.
  int SelectedFontSize() const;
  // Writes the value's decimal form; raises no change event.
  void SetSelectedFontSize(int size);

  // Told after every edit of the text (once it is corrected) and every pick;
  // not when the text was emptied.
  TNotifyEvent onChange;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void TextChanged();
};

// A font style: "navadno", "krepko", "nagnjeno", "krepko, nagnjeno", each
// item drawn in its own style.
class TFontStyleCombo : public TDrawnCombo {
  Q_OBJECT

 public:
  explicit TFontStyleCombo(QWidget* parent = nullptr);

  // The style of the selected item; the empty set when none is selected.
  TFontStyles SelectedFontStyle() const;
  // Bold, italic and both select their items; every other set (also one with
  // underline or strike-out) selects "navadno". Raises no change event.
  void SetSelectedFontStyle(TFontStyles styles);

  // Told when the user picks an item.
  TNotifyEvent onChange;

  void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected) const override;
};
