/*
 * Shows a page picture from a cached image, with overlay marks composed on top at paint time.
 * Scroll bars, wheel, pinch and drag scrolling change the zoom or origin held by the canvas, and
 * MappingChanged then either moves what is on screen or asks for a new drawing. Two flags carry
 * the work to the next paint: pictureDirty_ makes RenderPicture draw the page again, screenDirty_
 * makes ComposeScreen lay the whole mark list over the picture again. Sizes and positions derived
 * from the mapping hold for the current zoom and view size, so the methods refresh it with
 * UpdateMapping before they compute from it.
 */
#include "qt/zoom/Zoom.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/PageGeometry.h"
#include "qt/zoom/Prompt.h"
#include "qt/zoom/ViewScrollBar.h"

namespace {
// Runs an event handler; what it raises is shown as the program shows every
// error that no one caught, and never escapes into Qt's event loop.
template <typename F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ShowMessage(e.what());
  }
}

void ApplyBar(QScrollBar* bar, const TScrollBarState& state) {
  if (!bar) return;
  // Without the block, setRange and setValue would raise valueChanged, which ScrollBarScroll turns
  // into a new origin, which updates the bars again.
  const QSignalBlocker block(bar);
  if (!state.enabled) {
    // An empty range: a disabled bar shows no thumb.
    bar->setRange(0, 0);
    bar->setEnabled(false);
    return;
  }
  // The range comes before the value, because setValue clamps to the range in force at that
  // moment.
  bar->setRange(state.minimum, state.maximum);
  bar->setPageStep(state.largeStep);
  bar->setSingleStep(state.smallStep);
  bar->setValue(state.position);
  bar->setEnabled(true);
}

// Tells whether the parent's layout places the widget; PlaceScrollBars must not set the geometry
// of such a bar, as the layout would set it back.
bool InParentLayout(QWidget* w) {
  QWidget* parent = w->parentWidget();
  return parent && parent->layout() && parent->layout()->indexOf(w) >= 0;
}

// A drag held this near an edge of the view, or beyond it, scrolls the view.
constexpr int kAutoScrollMargin = 16;
constexpr int kAutoScrollInterval = 40;  // ms
// One wheel notch, as the wheel reports it.
constexpr int kWheelNotch = 120;
// Ctrl+wheel zooms by this factor a notch; zooms made so stay within these.
constexpr double kWheelZoomFactor = 1.25;
constexpr double kMinWheelZoom = 0.05;

// The zoom a factor away from z, in whole percent, at least one percent away.
double ZoomStep(double z, double factor) {
  // From zoom 1.00 one notch in gives 1.25 and one notch out gives 0.80. From 0.05 a notch out
  // gives 0.04, which the clamp brings back to 0.05.
  double next = std::nearbyint(z * factor * 100) / 100;
  if (next == std::nearbyint(z * 100) / 100) next += factor > 1 ? 0.01 : -0.01;
  return std::clamp(next, kMinWheelZoom, TZoomMapping::MaxZoom);
}
}  // namespace

TZoom::TZoom(QWidget* parent) : QWidget(parent), canvas_(this) {
  // Qt does not erase the background before a paint, so paintEvent has to cover every pixel of the
  // region it is given.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_AcceptTouchEvents);
  // Moves are reported with no button held too, which OnMouseMove needs to follow the pointer.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  resize(100, 100);
  autoScroll_.setInterval(kAutoScrollInterval);
  connect(&autoScroll_, &QTimer::timeout, this, &TZoom::AutoScroll);
}

// Bars the view made are children of its parent, not of the view, so they are deleted here. If the
// parent has already deleted one, the QPointer is null and the delete does nothing.
TZoom::~TZoom() {
  if (ownsHsb_) delete hsb_.data();
  if (ownsVsb_) delete vsb_.data();
}

// --- scroll bars -----------------------------------------------------------

void TZoom::SetScrollBars(QScrollBar* horizontal, QScrollBar* vertical) {
  auto replace = [this](QPointer<QScrollBar>& bar, bool& owns, QScrollBar* with) {
    // Being given the bar it already has changes nothing, neither its connection nor who owns it.
    if (bar == with) return;
    if (bar) {
      disconnect(bar, nullptr, this, nullptr);
      if (owns) delete bar.data();
    }
    // A bar handed in belongs to the caller until MakeOwnScrollBars says otherwise.
    owns = false;
    bar = with;
    if (!bar) return;
    bar->setSingleStep(1);
    bar->setEnabled(false);
    // A widget added to a parent that is already on screen stays hidden until it is shown.
    bar->setVisible(true);
    QScrollBar* b = bar;
    connect(b, &QScrollBar::valueChanged, this, [this, b](int position) { ScrollBarScroll(b, position); });
  };
  replace(hsb_, ownsHsb_, horizontal);
  replace(vsb_, ownsVsb_, vertical);
  // Set even when both bars are null, so that showEvent does not make bars for a form that wants
  // none.
  barsConnected_ = true;
  UpdateScrollBars();
}

void TZoom::MakeOwnScrollBars() {
  barsConnected_ = true;
  QWidget* parent = parentWidget();
  if (!parent) return;
  QScrollBar* h = hsb_ ? hsb_.data() : new TViewScrollBar(Qt::Horizontal, parent);
  QScrollBar* v = vsb_ ? vsb_.data() : new TViewScrollBar(Qt::Vertical, parent);
  // Noted before SetScrollBars fills both pointers. The ownership flags are set after it, because
  // it clears them when it takes a new bar.
  const bool madeH = !hsb_, madeV = !vsb_;
  SetScrollBars(h, v);
  ownsHsb_ = madeH;
  ownsVsb_ = madeV;
  PlaceScrollBars();
}

// Puts the bars along the bottom and right edges, leaving alone a bar with another parent or one
// in a layout. The vertical bar also covers the corner: for a view of 100 by 100 and a horizontal
// bar 16 high, it is 116 high.
void TZoom::PlaceScrollBars() {
  const int hHeight = hsb_ ? hsb_->sizeHint().height() : 0;
  if (hsb_ && hsb_->parentWidget() == parentWidget() && !InParentLayout(hsb_))
    hsb_->setGeometry(x(), y() + height(), width(), hHeight);
  if (vsb_ && vsb_->parentWidget() == parentWidget() && !InParentLayout(vsb_))
    vsb_->setGeometry(x() + width(), y(), vsb_->sizeHint().width(), height() + hHeight);
}

// Turns a bar's position into an origin. The vertical case needs the bar's maximum too, since page
// units grow upwards while the bar's value grows downwards.
void TZoom::ScrollBarScroll(QScrollBar* bar, int position) {
  const TZoomMapping& m = canvas_.Mapping();
  const TPoint origin = bar->orientation() == Qt::Horizontal ? m.OriginForHorizontal(position)
                                                             : m.OriginForVertical(bar->maximum(), position);
  canvas_.SetOrigin(origin);
}

void TZoom::UpdateScrollBars() {
  canvas_.UpdateMapping();
  ApplyBar(hsb_, canvas_.Mapping().HorizontalBar(pageWidth_));
  ApplyBar(vsb_, canvas_.Mapping().VerticalBar(pageHeight_));
}

void TZoom::ClampOrigin() {
  canvas_.UpdateMapping();
  canvas_.SetOrigin(canvas_.Mapping().ClampedOrigin(pageWidth_, pageHeight_));
}

// --- mapping ---------------------------------------------------------------

void TZoom::SetPageSize(int width, int height) {
  pageWidth_ = width;
  pageHeight_ = height;
  // The bars follow the new size at once; the origin stays as it is, and a new drawing is asked
  // for through Invalidate.
  UpdateScrollBars();
}

void TZoom::Invalidate() {
  pictureDirty_ = true;
  // The recorded drawing calls belong to the old picture; replaying them for a scroll would mix
  // old content into the new one.
  passCached_ = false;
  passTooLarge_ = false;
  update();
}

void TZoom::UpdateMapping() { canvas_.UpdateMapping(); }

TPoint TZoom::DeviceToLogical(TPoint pixel) { return canvas_.DeviceToLogical(pixel); }

TPoint TZoom::LogicalToDevice(TPoint page) { return canvas_.LogicalToDevice(page); }

TZoom::TScale TZoom::CurrentScale() const {
  const TZoomMapping& m = canvas_.Mapping();
  return {m.Zoom(), m.ViewWidth(), m.ViewHeight(), m.VisibleWidth(), m.VisibleHeight()};
}

QPoint TZoom::Anchor() const { return {canvas_.Mapping().AnchorX(), canvas_.Mapping().AnchorY()}; }

// Called when the zoom or origin changed. It compares the origin's pixel place with the one last
// shown: from (0, 0) to (30, 12) the content moves 30 pixels left and 12 down. A changed scale, a
// pixel ratio other than 1, or a move as large as the view leaves nothing to reuse, and the
// picture is drawn anew.
void TZoom::MappingChanged() {
  UpdateScrollBars();
  const QPoint now = Anchor();
  const QPoint move(shownAnchor_.x() - now.x(), now.y() - shownAnchor_.y());
  // Updated on both branches, so that several scrolls before one paint each count from the last.
  // picture_ has its own anchor, pictureAnchor_, which ComposeScreen compares later.
  shownAnchor_ = now;
  if (!pictureDirty_ && CurrentScale() == pictureScale_ && devicePixelRatioF() == 1 &&
      std::abs(move.x()) < width() && std::abs(move.y()) < height()) {
    // Only the origin moved: what is shown moves along, and only the part
    // that comes into view is painted.
    scroll(move.x(), move.y());
    return;
  }
  Invalidate();
}

void TZoom::ZoomTo(double z) {
  if (z == 0) {
    // A page without area cannot be fitted; the zoom stays as it is.
    if (pageWidth_ <= 0 || pageHeight_ <= 0) return;
    canvas_.UpdateMapping();
    z = canvas_.Mapping().FitZoom(pageWidth_, pageHeight_);
    canvas_.SetOrigin({0, 0});
  }
  // The zoom is set before the clamp, because how far the origin may go depends on how much of the
  // page is visible at the new zoom.
  canvas_.SetZoom(z);
  ClampOrigin();
}

void TZoom::ZoomAbout(double z, QPoint pixel) {
  canvas_.UpdateMapping();
  // Read while the old zoom is still installed; after SetZoom the same pixel would stand for
  // another page point.
  const TPoint page = canvas_.DeviceToLogical({pixel.x(), pixel.y()});
  canvas_.SetZoom(z);
  canvas_.UpdateMapping();
  canvas_.SetOrigin(canvas_.Mapping().OriginKeeping(page, {pixel.x(), pixel.y()}));
  ClampOrigin();
}

// Scrolls by page units, with positive dy towards the top of the page. With a page 1000 wide, 400
// visible and the origin at 550, a dx of 100 stops at 600. A direction in which the whole page
// fits keeps its origin instead of being set to 0.
void TZoom::ScrollBy(int dx, int dy) {
  canvas_.UpdateMapping();
  const TPoint o = canvas_.Origin();
  const TZoomMapping& m = canvas_.Mapping();
  const int maxX = std::max(0, pageWidth_ - m.VisibleWidth());
  const int maxY = std::max(0, pageHeight_ - m.VisibleHeight());
  // Only a direction with something to scroll moves.
  const int x = pageWidth_ > m.VisibleWidth() ? std::clamp(o.x + dx, 0, maxX) : o.x;
  const int y = pageHeight_ > m.VisibleHeight() ? std::clamp(o.y + dy, 0, maxY) : o.y;
  canvas_.SetOrigin({x, y});
}

void TZoom::ResolutionChanged() {
  UpdateScrollBars();
  ClampOrigin();
  Invalidate();
}

void TZoom::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  // Neither the colour nor antialiasing is part of TScale, so a change of either has to ask for
  // the new drawing itself.
  Invalidate();
}

void TZoom::SetAntialiasing(bool on) {
  if (on == canvas_.Antialiasing) return;
  canvas_.Antialiasing = on;
  Invalidate();
}

// --- painting --------------------------------------------------------------

void TZoom::Paint(TZoomCanvas& canvas) {
  if (!OnPaint) {
    PaintTestImage(canvas);
    return;
  }
  canvas.UpdateMapping();
  canvas.Brush.Color = color_;
  canvas.Brush.Style = TBrushStyle::Solid;
  // The background rectangles get no outline; the pen is made solid again before OnPaint draws
  // with it.
  canvas.Pen.Style = TPenStyle::Clear;
  if (GetZoom() == lastZoom_) {
    // The page covers the rest; the two strips overlap its top and right
    // edges by 1 mm.
    canvas.Rectangle(-10, pageHeight_ - 10, pageWidth_, kPageMax);
    canvas.Rectangle(pageWidth_ - 10, -10, kPageMax, kPageMax);
  } else {
    // At a zoom not yet filled the whole background is painted, then the zoom is remembered.
    // lastZoom_ starts at 0, so the first paint comes here.
    canvas.Rectangle(0, 0, kPageMax, kPageMax);
    lastZoom_ = GetZoom();
  }
  FillPastLastUnit(canvas);
  canvas.Pen.Style = TPenStyle::Solid;
  OnPaint(*this, canvas);
}

void TZoom::FillPastLastUnit(TZoomCanvas& canvas) {
  QPainter* p = canvas.Painter();
  if (!p) return;
  // A window reaching past the last page unit (a page of the greatest
  // width, fitted) has pixels no rectangle in page units covers.
  const TZoomMapping& m = canvas.Mapping();
  // Rounded outwards, so that a pixel the last unit covers in part is filled too. If that unit
  // ends at 799.4 in a view 1000 wide, the fill starts at pixel 799 and is 201 wide.
  const int right = static_cast<int>(std::floor(m.DeviceX(kPageMax)));
  const int top = static_cast<int>(std::ceil(m.DeviceY(kPageMax)));
  if (right < width()) p->fillRect(QRect(right, 0, width() - right, height()), ToQColor(color_));
  if (top > 0) p->fillRect(QRect(0, 0, width(), top), ToQColor(color_));
}

void TZoom::PaintTestImage(TZoomCanvas& canvas) {
  // The white ground in pixels, before the millimetre mapping applies.
  if (QPainter* p = canvas.Painter()) p->fillRect(QRect(0, 0, width(), height()), Qt::white);
  canvas.UpdateMapping();
  canvas.Font.Name = "Arial CE";
  canvas.Pen.Width = 0;
  canvas.MoveTo(0, 0);
  canvas.LineTo(100, 0);
  canvas.MoveTo(0, 0);
  canvas.LineTo(0, 100);
  canvas.Pen.Width = 2;
  canvas.MoveTo(0, 0);
  canvas.LineTo(100, 100);
  canvas.TextOut(0, 0, "To je test");
}

void TZoom::RenderPicture() {
  // Cleared before the drawing, so that an Invalidate made by the drawing itself is kept for the
  // next paint. It also means a drawing that raises an error is not repeated at each paint.
  pictureDirty_ = false;
  // Painting the picture must not copy it because the screen still shares it.
  screen_ = QImage();
  // Copy-mode marks go, since the new picture shows what is to stay; exclusive-or marks are kept
  // and laid over it again.
  marks_.erase(std::remove_if(marks_.begin(), marks_.end(), [](const TZoomMark& m) { return !m.Xor(); }),
               marks_.end());
  pending_.clear();
  screenDirty_ = true;
  ++pictureRenders_;
  passCached_ = false;
  passCalls_.clear();
  QPainter painter(&picture_);
  canvas_.UpdateMapping();
  pictureScale_ = CurrentScale();
  // Later moves are measured from here, both for the picture and for what the widget shows.
  pictureAnchor_ = shownAnchor_ = Anchor();
  canvas_.Begin(painter);
  try {
    Paint(canvas_);
  } catch (...) {
    // The canvas must let go of the painter before it is destroyed at the end of this function,
    // also when the drawing raises an error.
    canvas_.End();
    throw;
  }
  canvas_.End();
}

// Brings screen_ up to date by the cheapest way that suffices: a new picture, a scrolled one, or
// just the marks added since the last paint.
void TZoom::ComposeScreen() {
  const qreal ratio = devicePixelRatioF();
  // Rounded up so that the image reaches the view's edges: 101 wide at ratio 1.5 gives 152 pixels.
  const QSize pixels(static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio)));
  if (picture_.size() != pixels || picture_.devicePixelRatio() != ratio) {
    screen_ = QImage();
    AllocatePicture(pixels, ratio);
    picture_.fill(ToQColor(color_));
    pictureDirty_ = true;
  }
  if (pictureDirty_)
    RenderPicture();
  else if (Anchor() != pictureAnchor_ || CurrentScale() != pictureScale_)
    ScrollPicture();
  // Chosen after the picture is updated, because RenderPicture sets screenDirty_. A fresh copy of
  // the picture needs every mark in marks_, while a screen_ that is kept needs just the pending
  // ones.
  const std::vector<TZoomMark>& todo = screenDirty_ ? marks_ : pending_;
  if (screenDirty_) screen_ = picture_;  // shared until a mark is drawn on it
  if (!todo.empty()) {
    QPainter painter(&screen_);
    TZoomPainter marks(painter, canvas_.Mapping(), canvas_.Antialiasing);
    for (const TZoomMark& m : todo) marks.Mark(m);
  }
  pending_.clear();
  screenDirty_ = false;
}

void TZoom::paintEvent(QPaintEvent* event) {
  std::vector<std::string> held;
  painting_ = true;
  {
    // Messages of the drawing pass wait until the paint is over: no modal
    // box may open inside it.
    const TMessageScope hold([&held](const std::string& text) { held.push_back(text); });
    try {
      ComposeScreen();
    } catch (const std::exception& e) {
      held.push_back(e.what());
    }
  }
  painting_ = false;

  QPainter painter(this);
  // The source rectangle is in image pixels and the target in view units: at ratio 2, a 50 by 20
  // area at (10, 10) is read as 100 by 40 at (20, 20).
  const qreal ratio = screen_.devicePixelRatio();
  for (const QRect& r : event->region())
    painter.drawImage(QRectF(r), screen_, QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));

  for (std::string& text : held)
    QTimer::singleShot(0, qApp, [text = std::move(text)] { ShowMessage(text); });
}

// Records a mark drawn between paints. Exclusive-or marks work in pairs: the second equal one
// takes the first out of marks_, so a rebuilt screen shows neither.
void TZoom::AddMark(TZoomMark mark) {
  if (mark.Xor()) {
    const auto same =
        std::find_if(marks_.begin(), marks_.end(), [&](const TZoomMark& m) { return m.Xor() && m.SameAs(mark); });
    if (same != marks_.end())
      marks_.erase(same);
    else
      marks_.push_back(mark);
  } else {
    marks_.push_back(mark);
  }
  update(TZoomPainter::Bounds(canvas_.Mapping(), mark));
  // Queued even when it has just removed its twin from marks_, because drawing it a second time
  // over the kept screen_ is what erases the first from the pixels.
  pending_.push_back(std::move(mark));
}

void TZoom::ClearOverlay() {
  if (marks_.empty() && pending_.empty()) return;
  marks_.clear();
  pending_.clear();
  // The next paint starts again from picture_, so the marks vanish without the page being drawn.
  screenDirty_ = true;
  update();
}

// --- events ----------------------------------------------------------------

void TZoom::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceScrollBars();
  UpdateScrollBars();
  ClampOrigin();
  pictureDirty_ = true;
  // Raised last, so that a handler that fits the page again finds the bars, mapping and origin
  // already at the new size.
  if (OnResize) Guarded([&] { OnResize(*this); });
}

void TZoom::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  PlaceScrollBars();
}

void TZoom::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!barsConnected_) MakeOwnScrollBars();
  UpdateScrollBars();
}

void TZoom::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ParentChange) {
    // The view's own bars are its siblings and do not move with it to another parent;
    // PlaceScrollBars would then pass over them, as it places just those that share the view's
    // parent.
    if (ownsHsb_ && hsb_) hsb_->setParent(parentWidget());
    if (ownsVsb_ && vsb_) vsb_->setParent(parentWidget());
    canvas_.UpdateMapping();
    PlaceScrollBars();
  }
}

void TZoom::SetCursorId(TCursor cursor) {
  cursorId_ = cursor;
  ShowCursor();
}

void TZoom::ShowCursor() {
  if (dragging_)
    setCursor(CursorShape(dragInside_ && dragAccepted_ ? dragCursor_ : crNoDrop));
  else
    setCursor(CursorShape(cursorId_));
}

void TZoom::BeginPointSelection(void* where, int tip, const std::string& prompt) {
  // A second start would overwrite the where and tip that the first caller is still to be told.
  if (selecting_) throw Exception(QCoreApplication::translate("TZoom", "Izbira ze poteka").toStdString());
  selecting_ = true;
  selWhere_ = where;
  selTip_ = tip;
  selPrompt_ = prompt;
  ShowPrompt(prompt);
}

void TZoom::RefreshMouse(Qt::KeyboardModifiers shift, Qt::MouseButtons buttons) {
  const QPoint p = mapFromGlobal(QCursor::pos());
  if (dragging_) {
    // The drag's image and read-out follow a change of the keys at once.
    DragTo(p);
    return;
  }
  if (!isVisible() || !rect().contains(p) || !OnMouseMove) return;
  // A mouse message carries no Alt state.
  Guarded([&] { OnMouseMove(*this, shift & ~Qt::AltModifier, buttons, p.x(), p.y()); });
}

void TZoom::mousePressEvent(QMouseEvent* event) {
  if (dragging_ && event->button() != Qt::LeftButton) {
    // Another button during a drag takes it back.
    CancelDrag();
    return;
  }
  if (!selecting_ && !dragging_ && dragMode_ == TDragMode::Automatic && event->button() == Qt::LeftButton) {
    dragging_ = true;
    // Makes DragTo report the press itself as Enter.
    dragInside_ = false;
    dragAccepted_ = false;
    // Escape reaches the view wherever the focus is.
    qApp->installEventFilter(this);
    DragTo(event->position().toPoint());
    return;
  }
  QWidget::mousePressEvent(event);
}

void TZoom::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (dragging_) {
    DragTo(p);
    return;
  }
  if (OnMouseMove) Guarded([&] { OnMouseMove(*this, event->modifiers(), event->buttons(), p.x(), p.y()); });
}

// Reports one pointer position of a drag to OnDragOver, as Enter, Move or Leave, and sets the
// cursor by the answer. Outside the view nothing is reported after the one Leave.
void TZoom::DragTo(QPoint p) {
  // At an edge of a view that can scroll there, the view scrolls on by
  // itself while the pointer stays.
  const bool atEdge = p.x() < kAutoScrollMargin || p.y() < kAutoScrollMargin ||
                      p.x() >= width() - kAutoScrollMargin || p.y() >= height() - kAutoScrollMargin;
  // Started only when idle: starting a running timer begins its interval anew, and steady mouse
  // moves would keep putting the next scroll off.
  if (atEdge && !autoScroll_.isActive())
    autoScroll_.start();
  else if (!atEdge)
    autoScroll_.stop();
  // Every position starts as refused, so a handler has to accept each time it is asked. What it
  // answers to Leave is not used.
  bool accept = false;
  if (rect().contains(p)) {
    const TDragState state = dragInside_ ? TDragState::Move : TDragState::Enter;
    dragInside_ = true;
    if (OnDragOver) Guarded([&] { OnDragOver(*this, p.x(), p.y(), state, accept); });
    dragAccepted_ = accept;
  } else if (dragInside_) {
    dragInside_ = false;
    dragAccepted_ = false;
    if (OnDragOver) Guarded([&] { OnDragOver(*this, p.x(), p.y(), TDragState::Leave, accept); });
  }
  ShowCursor();
}

void TZoom::AutoScroll() {
  if (!dragging_) {
    autoScroll_.stop();
    return;
  }
  // The pointer may be resting, with no mouse event to give its position.
  const QPoint p = mapFromGlobal(QCursor::pos());
  // The deeper into the margin (or beyond the edge), the faster.
  auto speed = [](int depth) { return depth > 0 ? std::min(4 + depth, 60) : 0; };
  // Depth counts pixels past the margin's inner border. At x = 6 it is 10, giving a speed of 14
  // pixels a tick; far outside the view the speed stops at 60.
  const int left = speed(kAutoScrollMargin - p.x()), right = speed(p.x() - (width() - 1 - kAutoScrollMargin));
  const int top = speed(kAutoScrollMargin - p.y()), bottom = speed(p.y() - (height() - 1 - kAutoScrollMargin));
  const TZoomMapping& m = canvas_.Mapping();
  // Page units per pixel: at 0.5 pixels a unit, a speed of 14 pixels scrolls 28 units.
  const double unitsX = m.ScaleX() > 0 ? 1 / m.ScaleX() : 0, unitsY = m.ScaleY() > 0 ? 1 / m.ScaleY() : 0;
  const TPoint before = canvas_.Origin();
  ScrollBy(static_cast<int>(std::lround((right - left) * unitsX)),
           static_cast<int>(std::lround((top - bottom) * unitsY)));
  if (canvas_.Origin() == before) return;
  // The page moved under a still pointer, so the handler is asked again about what now lies there.
  DragTo(p);
}

void TZoom::CancelDrag() {
  if (dragging_) EndDrag(mapFromGlobal(QCursor::pos()), false);
}

void TZoom::FinishDrag(QPoint p) { EndDrag(p, true); }

void TZoom::EndDrag(QPoint p, bool mayDrop) {
  // Worked out before the flags it depends on are reset below.
  const bool accepted = mayDrop && dragInside_ && dragAccepted_ && rect().contains(p);
  autoScroll_.stop();
  qApp->removeEventFilter(this);
  // Cleared before the handlers run: if one opens a box and the view loses the focus, CancelDrag
  // finds no drag and OnEndDrag is not raised twice.
  dragging_ = false;
  dragInside_ = false;
  dragAccepted_ = false;
  ShowCursor();
  if (accepted && OnDragDrop) Guarded([&] { OnDragDrop(*this, p.x(), p.y()); });
  if (OnEndDrag) Guarded([&] { OnEndDrag(*this, p.x(), p.y(), accepted); });
  // A drag's exclusive-or images never outlive it, whatever its handlers did.
  const auto xorMark = [](const TZoomMark& m) { return m.Xor(); };
  if (std::any_of(marks_.begin(), marks_.end(), xorMark)) {
    marks_.erase(std::remove_if(marks_.begin(), marks_.end(), xorMark), marks_.end());
    // The rebuild draws all of marks_, so marks still queued would have no further use; copy-mode
    // marks stay in marks_ and reappear.
    pending_.clear();
    screenDirty_ = true;
    update();
  }
}

void TZoom::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (dragging_ && event->button() == Qt::LeftButton) {
    FinishDrag(p);
    return;
  }
  // A release outside the view does not end a selection; it goes on waiting.
  if (!selecting_ || !rect().contains(p)) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  selecting_ = false;
  const bool aborted = event->button() != Qt::LeftButton;
  std::string failure;
  try {
    if (OnPointSelected) OnPointSelected(*this, selWhere_, selTip_, {p.x(), p.y()}, aborted);
  } catch (const std::exception& e) {
    // Kept until the selection's fields and prompt are reset, so that the message appears with the
    // view already back in its normal state.
    failure = e.what();
  }
  selWhere_ = nullptr;
  selTip_ = 0;
  selPrompt_.clear();
  ShowPrompt("");
  if (!failure.empty()) ShowMessage(failure);
}

void TZoom::keyPressEvent(QKeyEvent* event) {
  if (OnKeyDown)
    Guarded([&] { OnKeyDown(*this, *event); });
  else
    QWidget::keyPressEvent(event);
}

void TZoom::keyReleaseEvent(QKeyEvent* event) {
  if (OnKeyUp)
    Guarded([&] { OnKeyUp(*this, *event); });
  else
    QWidget::keyReleaseEvent(event);
}


void TZoom::wheelEvent(QWheelEvent* event) {
  // Fine wheels report less than a notch at a time. Three turns of 50 add up to 150, which makes
  // one notch and leaves 30 for later; division towards zero treats the other direction alike.
  wheelRest_ += event->angleDelta();
  const QPoint notches(wheelRest_.x() / kWheelNotch, wheelRest_.y() / kWheelNotch);
  wheelRest_ -= notches * kWheelNotch;
  // Accepted even below a full notch, so that small turns do not scroll the parent meanwhile.
  event->accept();
  if (notches.isNull()) return;
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (mods & Qt::ControlModifier) {
    // Zoom about the pointer: a notch away from the user zooms in.
    const int n = notches.y() ? notches.y() : notches.x();
    // Several notches at once multiply: two from 1.00 give 1.5625, rounded to 1.56.
    const double z = ZoomStep(GetZoom(), std::pow(kWheelZoomFactor, n));
    if (z == GetZoom()) return;
    ZoomAbout(z, event->position().toPoint());
    if (OnZoomed) Guarded([&] { OnZoomed(*this, GetZoom()); });
    return;
  }
  // A notch away from the user shows what lies above (or, with Shift or a
  // sideways wheel, to the left): a few of the bars' small steps.
  int across = notches.x(), up = notches.y();
  if (mods & Qt::ShiftModifier) {
    across += up;
    up = 0;
  }
  canvas_.UpdateMapping();
  const int lines = std::max(1, QApplication::wheelScrollLines());
  const TZoomMapping& m = canvas_.Mapping();
  // Each line is a twentieth of the visible page, at least one unit. With 400 units visible and 3
  // lines a notch, a notch moves 60 units. The sign of across is turned because a positive turn
  // means left, where page x falls.
  ScrollBy(-across * lines * std::max(1, m.VisibleWidth() / 20), up * lines * std::max(1, m.VisibleHeight() / 20));
  if (dragging_) DragTo(mapFromGlobal(QCursor::pos()));
}

void TZoom::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  // A menu or popup opened by a key takes the focus only for a moment.
  if (event->reason() != Qt::PopupFocusReason) CancelDrag();
}

bool TZoom::eventFilter(QObject* watched, QEvent* event) {
  if (dragging_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    CancelDrag();
    // Swallowed, so that the Escape which ends the drag does not also close a dialog or reach
    // another widget.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool TZoom::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowDeactivate:
      CancelDrag();
      break;
    case QEvent::NativeGesture: {
      auto* g = static_cast<QNativeGestureEvent*>(event);
      if (g->gestureType() == Qt::ZoomNativeGesture) {
        // A pinch reports how much it grew since its last report.
        pinchRest_ = (1 + pinchRest_) * (1 + g->value()) - 1;
        // Growth too small for a whole percent stays in pinchRest_. At zoom 1.00 a first report of
        // 0.003 rounds back to 1.00; a second makes 1.006, which rounds to 1.01, and the rest
        // starts again at 0.
        const double z = std::clamp(std::nearbyint(GetZoom() * (1 + pinchRest_) * 100) / 100, kMinWheelZoom,
                                    TZoomMapping::MaxZoom);
        if (z != GetZoom()) {
          pinchRest_ = 0;
          ZoomAbout(z, g->position().toPoint());
          if (OnZoomed) Guarded([&] { OnZoomed(*this, GetZoom()); });
        }
        event->accept();
        return true;
      }
      // What is left of one pinch must not count towards the next.
      if (g->gestureType() == Qt::EndNativeGesture) pinchRest_ = 0;
      break;
    }
    default:
      break;
  }
  return QWidget::event(event);
}
