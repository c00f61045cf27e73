#include "qt/zoom/ZoomPainter.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <climits>
#include <cmath>

QColor ToQColor(TColor color) {
  const std::uint32_t rgb = ColorToRGB(color);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

namespace {
// Pixel centres lie half a pixel inside the pixel's corner; antialiased lines
// drawn through them stay as sharp as aliased ones.
constexpr double Half = 0.5;

// The drawing path rounds in double precision, by the page (see
// TZoomMapping::PixelX), at a fraction of the cost of the conversions.
QPoint DevicePoint(const TZoomMapping& m, TPoint p) { return {m.PixelX(p.x), m.PixelY(p.y)}; }

// Below this width in pixels round caps and joins cannot be told from flat
// ones, and they cost many curve segments per line.
constexpr double RoundFrom = 3;

}  // namespace

// A pen's width in whole pixels, as the screen's pens have: 0 stays 0 (a
// cosmetic one-pixel line), any other width is at least one pixel.
double PenPixels(const TZoomMapping& m, const TPen& pen) {
  if (pen.Width <= 0) return 0;
  return std::max(1.0, std::nearbyint(std::abs(pen.Width) * m.ScaleX()));
}

namespace {

// The text cell of a text at device point p: (left, baseline) and its size.
struct TextPlace {
  QPointF baseline;
  QRectF cell;
};

TextPlace PlaceText(const QFontMetricsF& fm, const QString& s, unsigned align, QPoint p) {
  const double w = fm.horizontalAdvance(s);
  double x = p.x();
  switch (align & TA_HORIZONTAL_MASK) {
    case TA_CENTER: x -= w / 2; break;
    case TA_RIGHT: x -= w; break;
    default: break;
  }
  double base = p.y();
  switch (align & TA_VERTICAL_MASK) {
    case TA_BASELINE: break;
    case TA_BOTTOM: base -= fm.descent(); break;
    default: base += fm.ascent(); break;
  }
  return {{x, base}, QRectF(x, base - fm.ascent(), w, fm.ascent() + fm.descent())};
}
}  // namespace

bool TZoomMark::SameAs(const TZoomMark& o) const {
  if (kind != o.kind || points != o.points || !(pen == o.pen)) return false;
  switch (kind) {
    case Kind::Line:
    case Kind::Polyline: return true;
    case Kind::Rectangle: return brush == o.brush;
    case Kind::Text: return text == o.text && font == o.font && align == o.align && brush == o.brush;
  }
  return false;
}

TZoomPainter::TZoomPainter(QPainter& painter, const TZoomMapping& mapping, bool antialiasing)
    : painter_(painter),
      mapping_(mapping),
      antialiasing_(antialiasing),
      raster_(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster),
      ratio_(painter.device() ? painter.device()->devicePixelRatioF() : 1) {
  // What may be drawn on: the view, or the part of it the clip leaves.
  cull_ = QRect(0, 0, mapping.ViewWidth(), mapping.ViewHeight());
  if (painter.hasClipping()) cull_ &= painter.clipBoundingRect().toAlignedRect();
  // Opaque colours are stored the same way in these formats.
  QPaintDevice* device = painter.device();
  if (raster_ && ratio_ == 1 && device && device->devType() == QInternal::Image) {
    auto* image = static_cast<QImage*>(device);
    const QImage::Format f = image->format();
    if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied)
      pixels_ = {reinterpret_cast<std::uint32_t*>(image->bits()), static_cast<int>(image->bytesPerLine() / 4),
                 image->width(), image->height()};
    // Partly covered pixels are blended as the engine blends them where the
    // pixels are stored premultiplied (an opaque image is).
    blends_ = f != QImage::Format_ARGB32;
  }
}

void TZoomPainter::UseMode(bool xorMode) {
  if (xor_ == xorMode) return;
  xor_ = xorMode;
  painter_.setCompositionMode(xorMode ? QPainter::RasterOp_SourceXorDestination
                                      : QPainter::CompositionMode_SourceOver);
  painter_.setRenderHint(QPainter::Antialiasing, antialiasing_ && !xorMode);
}

QPoint TZoomPainter::Device(TPoint page) const { return DevicePoint(mapping_, page); }

QPointF TZoomPainter::Fine(TPoint page) const {
  return {std::nearbyint(mapping_.DeviceX(page.x) * ratio_) / ratio_,
          std::nearbyint(mapping_.DeviceY(page.y) * ratio_) / ratio_};
}

bool TZoomPainter::Visible(QPoint a, QPoint b) const {
  const int grow = static_cast<int>(penPixels_) + 1;
  return std::max(a.x(), b.x()) + grow >= cull_.left() && std::min(a.x(), b.x()) - grow <= cull_.right() &&
         std::max(a.y(), b.y()) + grow >= cull_.top() && std::min(a.y(), b.y()) - grow <= cull_.bottom();
}

bool TZoomPainter::UsePen(const TPen& pen) {
  UseMode(pen.Mode == TPenMode::Xor);
  if (pen_ == pen) return pen.Style != TPenStyle::Clear;
  pen_ = pen;
  if (pen.Style == TPenStyle::Clear) {
    painter_.setPen(Qt::NoPen);
    return false;
  }
  penColor_ = ToQColor(pen.Color);
  QPen q(penColor_);
  const double w = PenPixels(mapping_, pen);
  penPixels_ = w;
  q.setWidthF(w);
  q.setCosmetic(w == 0);
  // Wide pens end and join round, as the screen's geometric pens do.
  q.setCapStyle(w >= RoundFrom ? Qt::RoundCap : Qt::FlatCap);
  q.setJoinStyle(w >= RoundFrom ? Qt::RoundJoin : Qt::BevelJoin);
  painter_.setPen(q);
  return true;
}

void TZoomPainter::Line(const TPen& pen, TPoint from, TPoint to) {
  if (!UsePen(pen)) return;
  QPoint a = Device(from), b = Device(to);
  if (page_) {
    // A line w pixels wide covers w / 2 pixels (rounded down) before its
    // pixel and the rest from it on.
    const int before = static_cast<int>(penPixels_) / 2, from_on = std::max(1, static_cast<int>(penPixels_) - before);
    QPoint in;
    if (from.x == to.x) in.rx() = from.x == 0 ? before : from.x == page_->width() ? -from_on : 0;
    if (from.y == to.y) in.ry() = from.y == page_->height() ? before : from.y == 0 ? -from_on : 0;
    a += in;
    b += in;
    // A round end on the page's edge would reach past it.
    const bool endOnEdge = (from.y == to.y && (from.x == 0 || from.x == page_->width() || to.x == 0 ||
                                                to.x == page_->width())) ||
                           (from.x == to.x && (from.y == 0 || from.y == page_->height() || to.y == 0 ||
                                                to.y == page_->height()));
    if (endOnEdge && penPixels_ >= RoundFrom && (a.x() == b.x() || a.y() == b.y()) && Visible(a, b)) {
      QPen flat = painter_.pen();
      flat.setCapStyle(Qt::FlatCap);
      painter_.setPen(flat);
      pen_.reset();  // the next line sets its pen again
      if (painter_.testRenderHint(QPainter::Antialiasing))
        painter_.drawLine(QPointF(a) + QPointF(Half, Half), QPointF(b) + QPointF(Half, Half));
      else
        painter_.drawLine(a, b);
      return;
    }
  }
  // Lines wholly outside the view cost a stroke each at a high zoom.
  if (!Visible(a, b)) return;
  if (*xor_) {
    XorLine(a, b);
    return;
  }
  if (raster_ && penPixels_ <= 1 && !*xor_ && a != b && (a.x() == b.x() || a.y() == b.y()) &&
      !painter_.testRenderHint(QPainter::Antialiasing)) {
    // On an image, an aliased horizontal or vertical line one pixel wide
    // covers the pixels from its lower end up to, not including, its higher
    // one, whichever way it runs. Filled as that rectangle it gives the same
    // pixels without the raster engine's stepping pixel by pixel, which made
    // most of the time of a page with its millimetre grid. Vector outputs
    // keep their lines (a hairline there is no rectangle of one unit).
    const QPoint lo(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    const QPoint hi(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
    const QRect r =
        a.x() == b.x() ? QRect(lo, QPoint(lo.x(), hi.y() - 1)) : QRect(lo, QPoint(hi.x() - 1, lo.y()));
    painter_.fillRect(r, penColor_);
    return;
  }
  // A graph is thousands of short lines a few pixels wide, a set of points
  // two sloped hairlines for each marker; on an image they are filled
  // straight into its pixels, the same pixels QPainter would set, without
  // its setting up for every line.
  if (FillsDirectly()) {
    const bool antialiased = painter_.testRenderHint(QPainter::Antialiasing);
    const double half = antialiased ? Half : 0;
    if (penPixels_ <= 1 && (!antialiased || blends_) &&
        FillThinLine(pixels_, a.x() + half, a.y() + half, b.x() + half, b.y() + half, penColor_.rgba(),
                     antialiased))
      return;
    if (!antialiased && penPixels_ > 1 && penPixels_ < RoundFrom) {
      FillFlatLine(pixels_, a.x(), a.y(), b.x(), b.y(), penPixels_, penColor_.rgba());
      return;
    }
  }
  if (ratio_ != 1 && a.x() != b.x() && a.y() != b.y()) {
    // A sloped line on a high-density image runs between the image's own
    // pixels, not in steps of whole view pixels. Straight ones stay on view
    // pixels, as the page's grid is laid out.
    const double half = painter_.testRenderHint(QPainter::Antialiasing) ? Half / ratio_ : 0;
    painter_.drawLine(Fine(from) + QPointF(half, half), Fine(to) + QPointF(half, half));
    return;
  }
  if (painter_.testRenderHint(QPainter::Antialiasing))
    painter_.drawLine(QPointF(a) + QPointF(Half, Half), QPointF(b) + QPointF(Half, Half));
  else
    painter_.drawLine(a, b);
}

bool TZoomPainter::FillsDirectly() const {
  return pixels_.bits && !painter_.hasClipping() && painter_.deviceTransform().type() == QTransform::TxNone &&
         painter_.opacity() == 1;
}

void TZoomPainter::XorLine(QPoint a, QPoint b) {
  // The line itself inverts what lies under it; on a middle grey that is
  // next to nothing (128 becomes 127). So the pixels on both sides of it are
  // inverted in their highest bit too, which changes every background by
  // half its range. Each pixel is drawn once, so a second drawing of the same
  // line still restores every pixel.
  const QPoint across = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y()) ? QPoint(0, 1) : QPoint(1, 0);
  // A level or upright line goes straight into the image's pixels: the
  // raster engine hands a long line's rows to its threads, and waiting for
  // them made most of a drag frame.
  if (pixels_.bits && penPixels_ <= 1 && !painter_.hasClipping() &&
      painter_.deviceTransform().type() == QTransform::TxNone && painter_.opacity() == 1 &&
      XorStraightLine(pixels_, a.x(), a.y(), b.x(), b.y(), penColor_.rgb())) {
    constexpr std::uint32_t kSide = 0x808080;
    XorStraightLine(pixels_, a.x() - across.x(), a.y() - across.y(), b.x() - across.x(), b.y() - across.y(), kSide);
    XorStraightLine(pixels_, a.x() + across.x(), a.y() + across.y(), b.x() + across.x(), b.y() + across.y(), kSide);
    return;
  }
  painter_.drawLine(a, b);
  const QPen line = painter_.pen();
  QPen side(QColor(0x80, 0x80, 0x80));
  side.setWidth(0);
  side.setCosmetic(true);
  painter_.setPen(side);
  painter_.drawLine(a - across, b - across);
  painter_.drawLine(a + across, b + across);
  painter_.setPen(line);
}

void TZoomPainter::Polyline(const TPen& pen, const std::vector<TPoint>& points) {
  if (!UsePen(pen) || points.size() < 2) return;
  if (cull_.width() < mapping_.ViewWidth() || cull_.height() < mapping_.ViewHeight()) {
    // Drawing a part of the view: a graph wholly beside it is left out.
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (const TPoint& p : points) {
      const QPoint d = Device(p);
      left = std::min(left, d.x());
      right = std::max(right, d.x());
      top = std::min(top, d.y());
      bottom = std::max(bottom, d.y());
    }
    if (!Visible({left, top}, {right, bottom})) return;
  }
  if (ratio_ != 1) {
    // On a high-density image a graph follows the image's own pixels.
    const double half = painter_.testRenderHint(QPainter::Antialiasing) ? Half / ratio_ : 0;
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const TPoint& p : points) poly << Fine(p) + QPointF(half, half);
    painter_.drawPolyline(poly);
  } else if (painter_.testRenderHint(QPainter::Antialiasing)) {
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const TPoint& p : points) poly << QPointF(Device(p)) + QPointF(Half, Half);
    painter_.drawPolyline(poly);
  } else {
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const TPoint& p : points) poly << Device(p);
    painter_.drawPolyline(poly);
  }
}

void TZoomPainter::Rectangle(const TPen& pen, const TBrush& brush, TPoint a, TPoint b) {
  const bool outline = UsePen(pen);
  const QPoint da = Device(a), db = Device(b);
  // The corners are ordered in device pixels (y up on the page is y down
  // here), then the right column and the bottom row are left out. With y up
  // the page's lower edge becomes the device's bottom: ordering first keeps
  // the cover exact there, where the view's last pixel row lies at fit-page.
  const int left = std::min(da.x(), db.x()), right = std::max(da.x(), db.x());
  const int top = std::min(da.y(), db.y()), bottom = std::max(da.y(), db.y());
  if (left == right || top == bottom) return;
  const QRect r(QPoint(left, top), QPoint(right - 1, bottom - 1));
  if (brush.Style == TBrushStyle::Solid) painter_.fillRect(r, ToQColor(brush.Color));
  if (!outline) return;
  painter_.setBrush(Qt::NoBrush);
  if (painter_.testRenderHint(QPainter::Antialiasing))
    painter_.drawRect(QRectF(r).adjusted(Half, Half, -Half, -Half));
  else
    painter_.drawRect(r.adjusted(0, 0, -1, -1));
}

QFont TZoomPainter::ToQFont(const TFont& font, const TZoomMapping& mapping) {
  QFont q(QString::fromStdString(font.Name));
  const double px = font.HeightUnits() * mapping.ScaleY();
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
  q.setBold(font.Style & fsBold);
  q.setItalic(font.Style & fsItalic);
  q.setUnderline(font.Style & fsUnderline);
  q.setStrikeOut(font.Style & fsStrikeOut);
  if (font.Pitch == TFontPitch::Fixed) {
    q.setFixedPitch(true);
    q.setStyleHint(QFont::TypeWriter);
  }
  return q;
}

const QFont& TZoomPainter::UseFont(const TFont& font) {
  if (fontKey_ != font) {
    fontKey_ = font;
    font_ = ToQFont(font, mapping_);
    painter_.setFont(font_);
  }
  return font_;
}

void TZoomPainter::Text(const TFont& font, const TBrush& brush, unsigned align, TPoint at,
                        const std::string& text, bool xorMode) {
  if (text.empty()) return;
  UseMode(xorMode);
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetricsF fm(UseFont(font), painter_.device());
  const bool turned = font.Escapement % 3600 != 0;
  if (turned) {
    // Placed about the point in a turned frame; the screen's y grows down,
    // so a counter-clockwise turn on the page is a negative angle here.
    painter_.save();
    painter_.translate(Device(at));
    painter_.rotate(-font.Escapement / 10.0);
  }
  const TextPlace place = PlaceText(fm, s, align, turned ? QPoint() : Device(at));
  if (brush.Style == TBrushStyle::Solid) painter_.fillRect(place.cell, ToQColor(brush.Color));
  painter_.setPen(ToQColor(font.Color));
  pen_.reset();
  painter_.drawText(place.baseline, s);
  if (turned) painter_.restore();
}

TTextExtent TZoomPainter::Measure(const TFont& font, const TZoomMapping& mapping, const std::string& text) {
  const double sx = mapping.ScaleX(), sy = mapping.ScaleY();
  if (!(sx > 0) || !(sy > 0)) return EstimateTextExtent(font, text);
  const QFontMetricsF fm(ToQFont(font, mapping));
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return {fm.horizontalAdvance(s) / sx, fm.ascent() / sy, fm.descent() / sy};
}

void TZoomPainter::Mark(const TZoomMark& mark) {
  switch (mark.kind) {
    case TZoomMark::Kind::Line:
      Line(mark.pen, mark.points[0], mark.points[1]);
      break;
    case TZoomMark::Kind::Polyline:
      Polyline(mark.pen, mark.points);
      break;
    case TZoomMark::Kind::Rectangle:
      Rectangle(mark.pen, mark.brush, mark.points[0], mark.points[1]);
      break;
    case TZoomMark::Kind::Text:
      Text(mark.font, mark.brush, mark.align, mark.points[0], mark.text, mark.Xor());
      break;
  }
}

QRect TZoomPainter::Bounds(const TZoomMapping& mapping, const TZoomMark& mark) {
  if (mark.points.empty()) return {};
  if (mark.kind == TZoomMark::Kind::Text) {
    const QFontMetricsF fm(ToQFont(mark.font, mapping));
    const QString s = QString::fromUtf8(mark.text.data(), static_cast<qsizetype>(mark.text.size()));
    const QPoint at = DevicePoint(mapping, mark.points[0]);
    if (mark.font.Escapement % 3600 != 0) {
      QTransform turn;
      turn.translate(at.x(), at.y());
      turn.rotate(-mark.font.Escapement / 10.0);
      const TextPlace place = PlaceText(fm, s, mark.align, QPoint());
      return turn.mapRect(place.cell).toAlignedRect().adjusted(-2, -2, 2, 2);
    }
    const TextPlace place = PlaceText(fm, s, mark.align, at);
    return place.cell.toAlignedRect().adjusted(-2, -2, 2, 2);
  }
  QRect r(DevicePoint(mapping, mark.points[0]), QSize(1, 1));
  for (const TPoint& p : mark.points) r |= QRect(DevicePoint(mapping, p), QSize(1, 1));
  const int grow = static_cast<int>(std::ceil(PenPixels(mapping, mark.pen) / 2)) + 2;
  return r.adjusted(-grow, -grow, grow, grow);
}
