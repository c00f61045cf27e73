#pragma once
// TLinePen: the pair of a line-width combo over a colour combo that the
// panels give each kind of line (grid lines, axes, a graph, point markers).
// The width combo lies at the top, the colour combo 32 pixels below it, both
// as wide as the pair; a pair is placed by its top-left corner and width.
#include <QWidget>

#include "platform/Colors.h"
#include "qt/controls/ComboBase.h"

class TColorCombo;
class TLineWCombo;

class TLinePen : public QWidget {
  Q_OBJECT

 public:
  // widthName and colorName name the two combos; each hint shows on its
  // combo. The combos start at width 1 and green until they are loaded.
  TLinePen(QWidget* parent, const char* widthName, const char* colorName, int x, int y, int width,
           const QString& widthHint, const QString& colorHint);

  TLineWCombo* Width() const { return width_; }
  TColorCombo* Color() const { return color_; }

  // Shows a pen; raises no change event.
  void Show(int width, TColor color);

  // Told when the user picks a width or a colour; sender is that combo.
  TNotifyEvent OnChange;

  // The distance from the top of one combo to the top of the other.
  static constexpr int kStep = 32;
  static constexpr int kComboHeight = 22;

 private:
  TLineWCombo* width_;
  TColorCombo* color_;
};
