// Scrolling the zoom view: the picture moves by whole pixels and only what
// must change is drawn again, so that the result is, pixel for pixel, a full
// drawing at the new place.
//
// Besides the strip that comes into view, a full drawing at the new place
// differs from the moved picture wherever the raster engine's result depends
// on where the image's edges cut a call:
// - a sloped line up to two pixels wide is stepped from where an edge cuts
//   it, so its pixels may differ anywhere along it (by a pixel, or by some
//   levels when antialiased); a thin polyline's next segments start from
//   where the cut one ended. Wider lines are filled as outlines, which the
//   engine cuts without moving their pixels;
// - large or turned text is filled as outlines of its letters, which come
//   out a level or two otherwise where an edge cuts them.
// Such calls, where an edge cuts them now or cut them before, are drawn
// again over their pixels in view: a long line in pieces along it.
//
// The drawing again is clipped to those pixels. Within a clip, fills,
// lines and polylines come out as in an unclipped drawing, but for a sloped
// line two pixels wide and large text, which the engine starts at the
// bounds of its clip: those go with the image's two far corners added to
// the clip, so that its bounds are the image's (and the corners are put
// back). A wide polyline goes in the runs of its segments that reach the
// clip, with one segment more at either end.
//
// A pass too large to keep is recorded again at each step, bounded to the
// view: it then holds every call that reaches the view at this place, and
// each call that reaches the pixels to draw again is drawn whole, without a
// clip, on a spare image, whose pixels there are taken. Its lines are then
// filled straight into the pixels, which a clip of many pieces would not
// allow.
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "qt/zoom/Zoom.h"

namespace {
// The most drawing calls of one pass kept for the next scroll steps.
constexpr size_t kMaxKeptCalls = 50000;
// A long line is drawn again in pieces of about this many pixels along it.
constexpr int kPiece = 32;
// Text above this many pixels may be filled as outlines rather than taken
// from the glyph cache, and so may turned text.
constexpr int kOutlineTextPixels = 40;
// Lines from this width on are filled as outlines.
constexpr double kOutlinePen = 3;

// How far beyond its line's pixels a pen of that width may reach, its
// antialiased edge and a wide line's shift onto the page's edge included.
int Grow(double penPixels) { return static_cast<int>(std::ceil(penPixels * 1.5)) + 2; }

QRect Box(QPoint a, QPoint b, int grow) {
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
      .adjusted(-grow, -grow, grow, grow);
}

// An edge of the frame runs through the box.
bool Cuts(const QRect& frame, const QRect& box) { return box.intersects(frame) && !frame.contains(box); }

// The union of many rectangles, merged in pairs so that it takes time in
// proportion to their number (times its logarithm), not to its square.
QRegion UnionOf(const std::vector<QRect>& rects) {
  std::vector<QRegion> parts(rects.begin(), rects.end());
  for (size_t step = 1; step < parts.size(); step *= 2)
    for (size_t i = 0; i + step < parts.size(); i += 2 * step) parts[i] += parts[i + step];
  return parts.empty() ? QRegion() : parts[0];
}

// Adds the pixels along the segment from a to b, within `within`, as pieces
// of about kPiece pixels, each grown by `grow`.
void AddPieces(std::vector<QRect>& to, QPointF a, QPointF b, int grow, const QRect& within) {
  // The part of the segment within reach of `within` (Liang and Barsky).
  const QRectF r = QRectF(within).adjusted(-grow, -grow, grow, grow);
  const QPointF d = b - a;
  double t0 = 0, t1 = 1;
  const auto keep = [&](double p, double q) {  // the part where p t <= q
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    return t0 <= t1;
  };
  if (!keep(-d.x(), a.x() - r.left()) || !keep(d.x(), r.right() - a.x()) || !keep(-d.y(), a.y() - r.top()) ||
      !keep(d.y(), r.bottom() - a.y()))
    return;
  const QPointF p0 = a + d * t0, p1 = a + d * t1;
  const double length = std::max(std::abs(p1.x() - p0.x()), std::abs(p1.y() - p0.y()));
  const int n = std::max(1, static_cast<int>(std::ceil(length / kPiece)));
  for (int i = 0; i < n; ++i) {
    const QPointF s = p0 + (p1 - p0) * (static_cast<double>(i) / n);
    const QPointF e = p0 + (p1 - p0) * (static_cast<double>(i + 1) / n);
    const QRect piece(QPoint(static_cast<int>(std::floor(std::min(s.x(), e.x()))),
                             static_cast<int>(std::floor(std::min(s.y(), e.y())))),
                      QPoint(static_cast<int>(std::ceil(std::max(s.x(), e.x()))),
                             static_cast<int>(std::ceil(std::max(s.y(), e.y())))));
    to.push_back(piece.adjusted(-grow, -grow, grow, grow) & within);
  }
}

// Adds the pixels in view of the segments of a line (or polyline) that an
// edge of the view cuts now or cut before, when the view was at `before`.
void AddCutSegments(std::vector<QRect>& to, const std::vector<QPoint>& points, double penPixels,
                    const QRect& view, const QRect& before) {
  if (penPixels >= kOutlinePen) return;
  const int grow = Grow(penPixels);
  const bool thin = penPixels <= 1;
  bool follows = false;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const QPoint a = points[i], b = points[i + 1];
    const QRect box = Box(a, b, grow);
    const bool cut = box.intersects(view) && (Cuts(view, box) || Cuts(before, box));
    const bool add = cut || follows;
    // A thin polyline's segment starts where the last one ended, unless that
    // ended within the pixel it began in: after a cut segment the next ones
    // are drawn again up to one that moves on by whole pixels.
    const int across = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    follows = thin && add && (cut || across < 2);
    if (!add) continue;
    // A level or upright line is cut exactly.
    if (a.x() != b.x() && a.y() != b.y()) AddPieces(to, a, b, grow, view);
  }
}

// Tells whether boxes meet a region. The region keeps its rectangles in
// bands from the top, each band's from the left: a binary search finds the
// first band that reaches a box's top, and only the bands down to its
// bottom are looked at, not every rectangle.
class TBands {
 public:
  explicit TBands(const QRegion& region) : region_(region), rects_(region.begin(), region.end()) {
    banded_ = std::is_sorted(rects_.begin(), rects_.end(),
                             [](const QRect& a, const QRect& b) { return a.bottom() < b.bottom(); });
  }
  bool Meets(const QRect& box) const {
    if (!banded_) return region_.intersects(box);
    auto it = std::lower_bound(rects_.begin(), rects_.end(), box.top(),
                               [](const QRect& r, int top) { return r.bottom() < top; });
    for (; it != rects_.end() && it->top() <= box.bottom(); ++it)
      if (it->left() <= box.right() && it->right() >= box.left()) return true;
    return false;
  }

 private:
  const QRegion& region_;
  std::vector<QRect> rects_;
  bool banded_ = false;
};

void DevicePoints(const TZoomMapping& m, const std::vector<TPoint>& page, std::vector<QPoint>& into) {
  into.clear();
  into.reserve(page.size());
  for (const TPoint& p : page) into.emplace_back(m.PixelX(p.x), m.PixelY(p.y));
}

}  // namespace

void TZoom::AllocatePicture(QSize pixels, qreal ratio) {
  if (ratio != 1 || pixels.isEmpty()) {
    picture_ = QImage(pixels, QImage::Format_RGB32);
    store_.reset();
    storeSize_ = 0;
    picture_.setDevicePixelRatio(ratio);
    return;
  }
  // The image and half of it again on either side: a scroll moves the
  // window over the store, and only when the window reaches an end of the
  // store are the pixels copied, to its middle.
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(pixels.width()) * pixels.height();
  std::unique_ptr<std::uint32_t[], TFreeStore> fresh(
      static_cast<std::uint32_t*>(std::calloc(static_cast<size_t>(2 * n), sizeof(std::uint32_t))));
  if (!fresh) throw std::bad_alloc();
  picture_ = QImage(reinterpret_cast<uchar*>(fresh.get() + n / 2), pixels.width(), pixels.height(),
                    static_cast<qsizetype>(pixels.width()) * 4, QImage::Format_RGB32);
  store_ = std::move(fresh);
  storeSize_ = 2 * n;
  storeBase_ = n / 2;
}

bool TZoom::MovePicture(int dx, int dy) {
  const int w = picture_.width(), h = picture_.height();
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(w) * h;
  const std::ptrdiff_t size = storeSize_;
  if (!store_ || picture_.constBits() != reinterpret_cast<const uchar*>(store_.get() + storeBase_) ||
      size < n)
    return false;
  // The pixel that was at (x, y) is to be at (x + dx, y + dy): the window
  // starts that much earlier in the store (rows and columns that wrap round
  // are the ones that came into view).
  std::ptrdiff_t base = storeBase_ - (static_cast<std::ptrdiff_t>(dy) * w + dx);
  if (base < 0 || base + n > size) {
    // Every pixel moves by `delta` so that the window starts in the middle;
    // only the ones that land in the window are copied.
    const std::ptrdiff_t middle = (size - n) / 2, delta = middle - base;
    const std::ptrdiff_t from = std::max(storeBase_ + delta, middle),
                         to = std::min(storeBase_ + delta + n, middle + n);
    if (to > from)
      std::memmove(store_.get() + from, store_.get() + from - delta, static_cast<size_t>(to - from) * 4);
    base = middle;
  }
  storeBase_ = base;
  picture_ = QImage(reinterpret_cast<uchar*>(store_.get() + storeBase_), w, h, static_cast<qsizetype>(w) * 4,
                    QImage::Format_RGB32);
  return true;
}

void TZoom::RecordPass() {
  // The pass depends on the picture and the zoom, not on the origin: while
  // neither changes, the next steps replay the same calls.
  if (passCached_) return;
  passCalls_.clear();
  passReach_.clear();
  const bool bounded = passTooLarge_ && passTooLargeAt_ == CurrentScale();
  // A pass that grows too large to keep goes on bounded to the view: what
  // it took before holds everywhere, what it takes then holds here.
  canvas_.BeginRecording(passCalls_, bounded, kMaxKeptCalls);
  try {
    Paint(canvas_);
  } catch (...) {
    canvas_.EndRecording();
    passCalls_.clear();
    pictureDirty_ = true;
    throw;
  }
  const bool endedBounded = canvas_.EndRecording();
  const TZoomMapping& m = canvas_.Mapping();
  passAnchor_ = Anchor();
  passReach_.reserve(passCalls_.size());
  for (const TZoomMark& mark : passCalls_) {
    TCallReach r;
    if (mark.points.empty()) {
      passReach_.push_back(r);
      continue;
    }
    switch (mark.kind) {
      case TZoomMark::Kind::Line:
      case TZoomMark::Kind::Polyline:
      case TZoomMark::Kind::Rectangle: {
        const bool outline = mark.pen.Style != TPenStyle::Clear;
        if (!outline && mark.kind != TZoomMark::Kind::Rectangle) break;  // draws nothing
        const double pen = outline ? PenPixels(m, mark.pen) : 0;
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (const TPoint& p : mark.points) {
          const int x = m.PixelX(p.x), y = m.PixelY(p.y);
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
        const int grow = Grow(pen);
        r.box = QRect(QPoint(left - grow, top - grow), QPoint(right + grow, bottom + grow));
        r.edgeSensitive = mark.kind != TZoomMark::Kind::Rectangle && pen < kOutlinePen;
        break;
      }
      case TZoomMark::Kind::Text: {
        const int pixels = TZoomPainter::ToQFont(mark.font, m).pixelSize();
        const int grow = pixels / 3 + 2;  // what a glyph may reach beyond its cell
        r.box = TZoomPainter::Bounds(m, mark).adjusted(-grow, -grow, grow, grow);
        r.edgeSensitive = mark.font.Escapement % 3600 != 0 || pixels > kOutlineTextPixels;
        break;
      }
    }
    passReach_.push_back(r);
  }
  // A huge pass is not kept: its memory would grow with the picture; nor is
  // the next step's whole pass made, only what is in view. A bounded pass
  // holds for its place only.
  passCached_ = !endedBounded;
  if (!bounded && endedBounded) {
    passTooLarge_ = true;
    passTooLargeAt_ = CurrentScale();
  }
}

void TZoom::ScrollPicture() {
  canvas_.UpdateMapping();
  const QPoint now = Anchor();
  const int dx = pictureAnchor_.x() - now.x(), dy = now.y() - pictureAnchor_.y();
  const int w = picture_.width(), h = picture_.height();
  // The screen moved what it showed: after a full drawing all of it is
  // painted again.
  const auto drawAll = [this] {
    RenderPicture();
    update();
  };
  if (!OnPaint || CurrentScale() != pictureScale_ || picture_.devicePixelRatio() != 1 || std::abs(dx) >= w ||
      std::abs(dy) >= h) {
    drawAll();
    return;
  }
  // Drawing into the picture must not copy it because the screen shares it.
  screen_ = QImage();
  screenDirty_ = true;
  pending_.clear();
  if (!MovePicture(dx, dy)) {
    drawAll();
    return;
  }
  ++pictureScrolls_;
  pictureAnchor_ = now;
  RecordPass();
  const std::vector<TZoomMark>& calls = passCalls_;
  const TZoomMapping& m = canvas_.Mapping();
  const QPoint shift(passAnchor_.x() - now.x(), now.y() - passAnchor_.y());

  // What came into view, and the pixels of what the edges cut now or before.
  const QRect view(0, 0, w, h), before = view.translated(dx, dy);
  const QRegion cameIntoView = QRegion(view).subtracted(QRegion(before));
  std::vector<QRect> cut;
  std::vector<QPoint> points;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (!passReach_[i].edgeSensitive) continue;
    const QRect box = passReach_[i].box.translated(shift);
    if (!box.intersects(view) || !(Cuts(view, box) || Cuts(before, box))) continue;
    const TZoomMark& mark = calls[i];
    if (mark.kind == TZoomMark::Kind::Text) {
      cut.push_back(box & view);
    } else {
      DevicePoints(m, mark.points, points);
      AddCutSegments(cut, points, PenPixels(m, mark.pen), view, before);
    }
  }
  const QRegion redraw = cameIntoView + UnionOf(cut);
  // The screen shows these pixels as they were moved: they are painted
  // again (a paint that is under way leaves it to the next).
  update(redraw.subtracted(cameIntoView));
  const QRect bound = redraw.boundingRect();
  const TBands bands(redraw);
  const auto reaches = [&](size_t i) {
    const QRect box = passReach_[i].box.translated(shift);
    return box.intersects(bound) && bands.Meets(box);
  };
  if (!passCached_) {
    // A pass bounded to this place holds every call that reaches the view.
    // Those that reach the pixels to draw again are drawn whole on an image
    // of the picture's size, as a full drawing draws them, and those pixels
    // are taken from it: no clip, so every line is filled straight into the
    // pixels, however many pieces the region has. Elsewhere that image
    // holds parts of calls only, and nothing of it is used.
    if (scratch_.size() != picture_.size()) scratch_ = QImage(w, h, QImage::Format_RGB32);
    QPainter painter(&scratch_);
    canvas_.Begin(painter);
    FillPastLastUnit(canvas_);
    for (size_t i = 0; i < calls.size(); ++i)
      if (reaches(i)) canvas_.ReplayOne(calls[i]);
    canvas_.End();
    painter.end();
    uchar* to = picture_.bits();
    const uchar* from = scratch_.constBits();
    const qsizetype toLine = picture_.bytesPerLine(), fromLine = scratch_.bytesPerLine();
    for (const QRect& r : redraw)
      for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(to + y * toLine + r.left() * 4, from + y * fromLine + r.left() * 4,
                    static_cast<size_t>(r.width()) * 4);
    passCalls_.clear();
    passReach_.clear();
    return;
  }
  // The same clip with the image's bounds, for what is filled as outlines;
  // its two far corners are put back as they were after the drawing, unless
  // they are drawn again anyway.
  const QPoint corners[] = {{0, 0}, {w - 1, h - 1}};
  const QRegion wide = redraw + QRect(corners[0], corners[0]) + QRect(corners[1], corners[1]);
  QRgb cornerPixels[2];
  for (int c = 0; c < 2; ++c) cornerPixels[c] = picture_.pixel(corners[c]);

  QPainter painter(&picture_);
  painter.setClipRegion(redraw);
  bool wideClip = false;
  canvas_.Begin(painter);
  FillPastLastUnit(canvas_);
  TZoomMark run;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (!reaches(i)) continue;
    const TZoomMark& mark = calls[i];
    const double pen =
        mark.kind != TZoomMark::Kind::Text && mark.pen.Style != TPenStyle::Clear ? PenPixels(m, mark.pen) : 0;
    // The engine steps a sloped line two pixels wide from where its clip's
    // bounds cut it, and fills large text as outlines it cuts there: those
    // go with the image's bounds. Wider lines, polylines and the long sides
    // of a level line are filled alike whatever the clip.
    bool wanted = false;
    if (mark.kind == TZoomMark::Kind::Text) {
      wanted = passReach_[i].edgeSensitive;
    } else if (pen == 2 && mark.kind != TZoomMark::Kind::Polyline) {
      DevicePoints(m, mark.points, points);
      const int grow = Grow(pen);
      const bool endInReach = std::any_of(points.begin(), points.end(),
                                          [&](QPoint p) { return Box(p, p, grow).intersects(bound); });
      const bool sloped = std::adjacent_find(points.begin(), points.end(), [](QPoint a, QPoint b) {
                            return a.x() != b.x() && a.y() != b.y();
                          }) != points.end();
      wanted = endInReach || sloped;
    }
    if (wanted != wideClip) {
      wideClip = wanted;
      painter.setClipRegion(wideClip ? wide : redraw);
    }
    if (pen <= 1 || mark.kind != TZoomMark::Kind::Polyline || mark.points.size() < 3) {
      // A thin polyline goes whole: each segment starts where the last one
      // ended.
      canvas_.ReplayOne(mark);
      continue;
    }
    // The runs of segments that reach the clip, each with one segment more
    // at either end, so that its own ends lie beyond the clip. Antialiased,
    // two runs near each other would cover their common pixels twice: one
    // run then goes from the first such segment to the last.
    DevicePoints(m, mark.points, points);
    const int grow = Grow(pen);
    const size_t segments = points.size() - 1;
    const size_t gap = canvas_.Antialiasing ? segments : 3;
    size_t first = segments, last = 0;
    run.kind = mark.kind;
    run.pen = mark.pen;
    const auto draw = [&] {
      const auto from = static_cast<std::ptrdiff_t>(first > 0 ? first - 1 : 0);
      const auto to = static_cast<std::ptrdiff_t>(std::min(segments - 1, last + 1));
      run.points.assign(mark.points.begin() + from, mark.points.begin() + to + 2);
      canvas_.ReplayOne(run);
    };
    for (size_t k = 0; k < segments; ++k) {
      const QRect segment = Box(points[k], points[k + 1], grow);
      if (!segment.intersects(bound) || !bands.Meets(segment)) continue;
      if (first < segments && k - last > gap) {
        draw();
        first = segments;
      }
      if (first == segments) first = k;
      last = k;
    }
    if (first < segments) draw();
  }
  canvas_.End();
  painter.end();
  for (int c = 0; c < 2; ++c)
    if (!redraw.contains(corners[c])) picture_.setPixel(corners[c], cornerPixels[c]);
}
