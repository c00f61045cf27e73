/*
 * Places a width combo over a colour combo in one widget and passes a pick in either on to the
 * pair's single OnChange.
 */
#include "qt/controls/LinePen.h"

#include "qt/controls/Ccolor.h"
#include "qt/controls/Clinew.h"

namespace {

void Hint(QWidget* w, const QString& hint) {
  if (hint.isEmpty()) return;
  w->setToolTip(hint);
  w->setStatusTip(hint);
}

}  // namespace

TLinePen::TLinePen(QWidget* parent, const char* widthName, const char* colorName, int x, int y, int width,
                   const QString& widthHint, const QString& colorHint)
    : QWidget(parent), width_(new TLineWCombo(this)), color_(new TColorCombo(this)) {
  // The height is 32 + 22 = 54 pixels, so the pair ends at the bottom edge of the colour combo.
  setGeometry(x, y, width, kStep + kComboHeight);
  width_->setObjectName(widthName);
  color_->setObjectName(colorName);
  width_->setGeometry(0, 0, width, kComboHeight);
  color_->setGeometry(0, kStep, width, kComboHeight);
  for (QWidget* combo : {static_cast<QWidget*>(width_), static_cast<QWidget*>(color_)}) combo->setFont(PanelFont());
  Hint(width_, widthHint);
  Hint(color_, colorHint);
  Show(1, clGreen);
  // The pair's OnChange is read at each pick, so an owner can bind it after construction; while it
  // is unbound, nobody is told.
  width_->OnChange = [this](QWidget* sender) {
    if (OnChange) OnChange(sender);
  };
  color_->OnChange = [this](QWidget* sender) {
    if (OnChange) OnChange(sender);
  };
}

void TLinePen::Show(int width, TColor color) {
  width_->SetSelectedLineWidth(width);
  color_->SetSelectedColor(color);
}
