#pragma once
// The zoom view's scroll bars. A step of the view moves the bar's handle
// by a few pixels; repainting the whole bar for it (a gradient and frame
// lines along its full length, which Qt shares out among worker threads
// when they span many rows) costs more than the view's own drawing of the
// strip that came into view. In the Fusion style, whose groove does not
// change with the handle's place and whose handle differs along the bar
// only at its ends, a change of value repaints only the bands about the
// handle's old and new ends; a step that reaches or leaves an end of the
// range, any other change and any other style repaint the whole bar.
//
// A release of the handle repaints it with the outline that the style draws
// beside its rectangle: the scroll bar's own repaint of the released handle
// leaves that line in its pressed shade.
#include <QRect>
#include <QScrollBar>

class TViewScrollBar : public QScrollBar {
 public:
  explicit TViewScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  // Where the handle is drawn at the bar's present value.
  QRect HandleRect() const;

 protected:
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool KeepsItsGroove() const;

  QRect painted_;     // the handle where the last paint drew it
  int paintedValue_;  // the value of that paint
};
