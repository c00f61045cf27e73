#pragma once
// TLineWCombo: a drop-down list of line widths from 0.0 to 2.0 mm, each item
// drawn as its text and a sample line as thick on the screen as the line on
// paper. Its value is a width in page units (tenths of a millimetre).
#include "qt/controls/ComboBase.h"

class TLineWCombo : public TDrawnCombo {
  Q_OBJECT

 public:
  explicit TLineWCombo(QWidget* parent = nullptr);

  // The selected item's width; -1 when nothing is selected.
  int SelectedLineWidth() const;
  // Selects the item nearest to width (the first of two equally near ones);
  // -1 clears the selection. Raises no change event.
  void SetSelectedLineWidth(int width);

  // Told when the user picks an item.
  TNotifyEvent OnChange;

  void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected) const override;
};
