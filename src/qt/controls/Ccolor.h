#pragma once
// TColorCombo: a drop-down list of 14 colours (black, nine greys, white,
// green, red, blue), each item drawn as a swatch and its Slovenian name. Its
// value is a colour that may lie outside the list: such a colour shows as the
// first item ("črna") but is kept as it is until the user picks an item.
#include "platform/Colors.h"
#include "qt/controls/ComboBase.h"

class TColorCombo : public TDrawnCombo {
  Q_OBJECT

 public:
  explicit TColorCombo(QWidget* parent = nullptr);

  TColor selectedColor() const { return selectedColor_; }
  // Selects the item of color (the first item for a colour outside the
  // list) and keeps color as the value. Raises no change event.
  void SetSelectedColor(TColor color);

  // Told when the user picks an item, after selectedColor took its colour.
  TNotifyEvent OnChange;

  void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected) const override;

 private:
  TColor selectedColor_ = clBlack;
};
