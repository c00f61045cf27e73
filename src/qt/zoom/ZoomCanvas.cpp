#include "qt/zoom/ZoomCanvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "platform/PageGeometry.h"
#include "platform/Settings.h"
#include "qt/zoom/Zoom.h"

TZoomCanvas::TZoomCanvas(TZoom* view) : view_(view) {
  if (view_) Font.PixelsPerInch = view_->logicalDpiY();
}

void TZoomCanvas::UpdateMapping() {
  // A canvas without a view keeps the mapping its caller set up.
  if (!view_) return;
  mapping_.SetResolution(view_->logicalDpiX(), view_->logicalDpiY());
  // A calibration changes only how many pixels a page unit takes on this
  // screen; fonts keep their size in page units (Font.PixelsPerInch).
  mapping_.SetCalibration(RunSettings().ScreenPixelsPerMm);
  mapping_.SetViewSize(view_->width(), view_->height());
}

bool TZoomCanvas::DevicePixelsPerMm(long double& x, long double& y) const {
  constexpr int kSpanMm = 10;
  const int span = static_cast<int>(MmToPage(kSpanMm));
  const TPoint a = mapping_.LogicalToDevice({0, 0});
  const TPoint b = mapping_.LogicalToDevice({span, span});
  x = std::abs(b.x - a.x) / static_cast<long double>(kSpanMm);
  y = std::abs(b.y - a.y) / static_cast<long double>(kSpanMm);
  return true;
}

void TZoomCanvas::SetZoom(double z) {
  // Stopping at an unchanged value also keeps the view's repeated clamping from causing redraws.
  if (!mapping_.SetZoom(z)) return;
  UpdateMapping();
  if (view_) view_->MappingChanged();
}

void TZoomCanvas::SetOrigin(TPoint p) {
  if (!mapping_.SetOrigin(p)) return;
  UpdateMapping();
  if (view_) view_->MappingChanged();
}

void TZoomCanvas::Begin(QPainter& painter) {
  painter_.emplace(painter, mapping_, Antialiasing);
  if (view_) painter_->SetPage(view_->PageWidth(), view_->PageHeight());
  qpainter_ = &painter;
}

void TZoomCanvas::End() {
  painter_.reset();
  qpainter_ = nullptr;
}

void TZoomCanvas::Record(TZoomMark::Kind kind, std::vector<TPoint> points, const std::string& text) {
  TZoomMark mark;
  mark.kind = kind;
  mark.points = std::move(points);
  mark.text = text;
  mark.pen = Pen;
  mark.brush = Brush;
  mark.font = Font;
  mark.align = TextAlign();
  if (recording_)
    recording_->push_back(std::move(mark));
  else if (view_)
    view_->AddMark(std::move(mark));
}

void TZoomCanvas::Replay(const std::vector<TZoomMark>& calls) {
  if (!painter_) return;
  for (const TZoomMark& m : calls) painter_->Mark(m);
}

bool TZoomCanvas::VisiblePage(bool across, int& from, int& to) const {
  // A recording is replayed at other places, unless it is bounded to the
  // view; a drawing is bounded to what its painter may reach.
  if (recording_ ? !RecordingBounded() : !painter_) return false;
  const double scale = across ? mapping_.ScaleX() : mapping_.ScaleY();
  if (!(scale > 0)) return false;
  const QRect reach = recording_ ? QRect(0, 0, mapping_.ViewWidth(), mapping_.ViewHeight()) : painter_->Reach();
  const double grow = PenPixels(mapping_, Pen) + 4;
  // Pixel x is page x at the scale less the anchor; pixel y is the view's
  // height and the anchor less page y at the scale; both to within half a
  // pixel.
  double low = 0, high = 0;
  if (across) {
    low = reach.left() - grow + mapping_.AnchorX();
    high = reach.right() + 1 + grow + mapping_.AnchorX();
  } else {
    const double top = mapping_.ViewHeight() + mapping_.AnchorY();
    low = top - (reach.bottom() + 1 + grow);
    high = top - (reach.top() - grow);
  }
  const double first = std::floor(low / scale) - 1, last = std::ceil(high / scale) + 1;
  if (!(first >= INT_MIN && last <= INT_MAX)) return false;
  from = static_cast<int>(first);
  to = static_cast<int>(last);
  return true;
}

bool TZoomCanvas::VisiblePageX(int& from, int& to) const { return VisiblePage(true, from, to); }

bool TZoomCanvas::VisiblePageY(int& from, int& to) const { return VisiblePage(false, from, to); }

void TZoomCanvas::MoveTo(int x, int y) { position_ = {x, y}; }

bool TZoomCanvas::BesideView(const TPoint* points, size_t count) const {
  if (!RecordingBounded() || count == 0) return false;
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (size_t i = 0; i < count; ++i) {
    const int x = mapping_.PixelX(points[i].x), y = mapping_.PixelY(points[i].y);
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  // Well beyond what the pen, its antialiased edge and a round end reach.
  const int grow = static_cast<int>(std::ceil(PenPixels(mapping_, Pen) * 2)) + 4;
  return right + grow < 0 || bottom + grow < 0 || left - grow >= mapping_.ViewWidth() ||
         top - grow >= mapping_.ViewHeight();
}

void TZoomCanvas::LineTo(int x, int y) {
  const TPoint from = position_;
  position_ = {x, y};
  if (painter_) {
    painter_->Line(Pen, from, position_);
    return;
  }
  // A recording bounded to the view is replayed at its place only: a line
  // beside the view would draw nothing there.
  const TPoint ends[] = {from, position_};
  if (!BesideView(ends, 2)) Record(TZoomMark::Kind::Line, {from, position_});
}

void TZoomCanvas::Polyline(const std::vector<TPoint>& points) {
  if (painter_)
    painter_->Polyline(Pen, points);
  else if (!BesideView(points.data(), points.size()))
    Record(TZoomMark::Kind::Polyline, points);
}

void TZoomCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (painter_)
    painter_->Rectangle(Pen, Brush, {x1, y1}, {x2, y2});
  else
    Record(TZoomMark::Kind::Rectangle, {{x1, y1}, {x2, y2}});
}

void TZoomCanvas::TextOut(int x, int y, const std::string& text) {
  if (painter_)
    painter_->Text(Font, Brush, TextAlign(), {x, y}, text);
  else
    Record(TZoomMark::Kind::Text, {{x, y}}, text);
}

TTextExtent TZoomCanvas::MeasureText(const std::string& text) const {
  return TZoomPainter::Measure(Font, mapping_, text);
}

TTextExtent MeasureTextWithQt(const TFont& font, const std::string& text) {
  // Ten pixels a page unit: the font's hinting and whole-pixel sizes are
  // lost in the fraction of a hundredth of a millimetre.
  static const TZoomMapping fine = [] {
    TZoomMapping m;
    m.SetResolution(2540, 2540);
    m.SetViewSize(1000, 1000);
    return m;
  }();
  return TZoomPainter::Measure(font, fine, text);
}
