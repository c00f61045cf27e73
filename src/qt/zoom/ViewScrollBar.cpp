#include "qt/zoom/ViewScrollBar.h"

#include <QMouseEvent>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cstdlib>

namespace {
// How far from its ends the handle's outline and edge shades reach along
// the bar, with a pixel to spare for the outline drawn beside its rectangle.
constexpr int kEndReach = 3;

// The parts of the bar that change when the handle moves from `was` to
// `is`: along the bar only its two ends look different from the groove and
// from its own middle, so a short move changes two bands, one about the
// leading ends and one about the trailing ends.
QRegion MovedHandle(const QRect& was, const QRect& is, Qt::Orientation orientation) {
  const bool vertical = orientation == Qt::Vertical;
  const auto from = [vertical](const QRect& r) { return vertical ? r.top() : r.left(); };
  const auto to = [vertical](const QRect& r) { return vertical ? r.bottom() : r.right(); };
  const auto length = [vertical](const QRect& r) { return vertical ? r.height() : r.width(); };
  const QRect across = (was | is).adjusted(-1, -1, 1, 1);
  const auto band = [&](int a, int b) {
    const int first = std::min(a, b) - kEndReach, last = std::max(a, b) + kEndReach;
    return vertical ? QRect(across.left(), first, across.width(), last - first + 1)
                    : QRect(first, across.top(), last - first + 1, across.height());
  };
  const bool sameShape =
      length(was) == length(is) && (vertical ? was.left() == is.left() && was.width() == is.width()
                                             : was.top() == is.top() && was.height() == is.height());
  if (!sameShape || std::abs(from(is) - from(was)) + 2 * kEndReach >= length(was))
    return QRegion(was.adjusted(-1, -1, 1, 1)) | QRegion(is.adjusted(-1, -1, 1, 1));
  return QRegion(band(from(was), from(is))) | QRegion(band(to(was), to(is)));
}
}  // namespace

TViewScrollBar::TViewScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent), paintedValue_(value()) {}

QRect TViewScrollBar::HandleRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

bool TViewScrollBar::KeepsItsGroove() const {
  return style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void TViewScrollBar::sliderChange(SliderChange change) {
  const int now = value();
  // At an end of the range the style may draw that end's arrow otherwise.
  const auto atEnd = [this](int v) { return v <= minimum() || v >= maximum(); };
  if (change != SliderValueChange || !KeepsItsGroove() || painted_.isEmpty() || atEnd(paintedValue_) ||
      atEnd(now)) {
    QScrollBar::sliderChange(change);
    return;
  }
  update(MovedHandle(painted_, HandleRect(), orientation()));
}

void TViewScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  painted_ = HandleRect();
  paintedValue_ = value();
}

void TViewScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  const bool pressed = isSliderDown();
  QScrollBar::mouseReleaseEvent(event);
  if (pressed) update(HandleRect().adjusted(-1, -1, 1, 1));
}
