#include "qt/output/VectorPicture.h"

#include <algorithm>
#include <utility>

namespace {

TVectorPicture::Box BoxOf(const std::vector<TPoint>& points, int width) {
  TVectorPicture::Box b{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const TPoint& p : points) {
    b.minX = std::min(b.minX, p.x);
    b.maxX = std::max(b.maxX, p.x);
    b.minY = std::min(b.minY, p.y);
    b.maxY = std::max(b.maxY, p.y);
  }
  // Half the pen on each side, and a unit for the hairline.
  const int grow = std::max(width, 0) / 2 + 1;
  return {b.minX - grow, b.minY - grow, b.maxX + grow, b.maxY + grow};
}

TVectorPicture::Box Union(const TVectorPicture::Box& a, const TVectorPicture::Box& b) {
  return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY)};
}

bool Drawn(const TPen& pen) { return pen.Style != TPenStyle::Clear; }

}  // namespace

std::size_t TVectorPicture::StrokeFor(const TPen& pen, const Box& box) {
  const int width = std::max(pen.Width, 0);
  // From the end back to the last stroke of this pen; anything of another
  // colour met on the way that overlaps the box keeps the order.
  for (std::size_t i = items_.size(); i-- > 0;) {
    const Cover& c = covers_[i];
    if (items_[i].kind == Item::Kind::Stroke) {
      Stroke& s = strokes_[items_[i].index];
      if (s.color == pen.Color && s.width == width) {
        covers_[i].box = Union(c.box, box);
        return i;
      }
      if (s.color == pen.Color) continue;  // the same colour: order does not show
    }
    if (c.box.Meets(box)) break;
  }
  strokes_.push_back({pen.Color, width, {}, {}});
  AddItem(Item::Kind::Stroke, strokes_.size() - 1, pen.Color, box, true);
  return items_.size() - 1;
}

void TVectorPicture::AddItem(Item::Kind kind, std::size_t index, TColor color, const Box& box, bool stroke) {
  items_.push_back({kind, index});
  covers_.push_back({color, box, stroke});
}

bool TVectorPicture::AddRun(const TPen& pen, std::vector<TPoint> run) {
  if (!Drawn(pen) || run.size() < 2) return false;
  const Box box = BoxOf(run, pen.Width);
  runItem_ = StrokeFor(pen, box);
  runPen_ = pen;
  strokes_[items_[runItem_].index].runs.push_back(std::move(run));
  return true;
}

void TVectorPicture::FlushPending() {
  if (!pending_) return;
  pending_ = false;
  running_ = AddRun(pendingSegment_.pen, {pendingSegment_.a, pendingSegment_.b});
}

void TVectorPicture::MoveTo(int x, int y) {
  position_ = {x, y};
  moved_ = true;
  running_ = false;
}

void TVectorPicture::LineTo(int x, int y) {
  const TPoint from = position_, to{x, y};
  position_ = to;
  const bool fresh = moved_;
  moved_ = false;
  if (!fresh) {
    // The run goes on: from the line held, or from the last run.
    if (pending_) FlushPending();
    if (running_ && runPen_ == Pen) {
      // Joined to its stroke only while the line stays clear of what was
      // drawn after that stroke; else the run goes on in a new stroke.
      const Box box = BoxOf({from, to}, Pen.Width);
      const std::size_t item = StrokeFor(Pen, box);
      if (item == runItem_) {
        strokes_[items_[item].index].runs.back().push_back(to);
        return;
      }
      strokes_[items_[item].index].runs.push_back({from, to});
      runItem_ = item;
      return;
    }
    running_ = AddRun(Pen, {from, to});
    return;
  }
  // A line on its own: with the one before, it may make a cross whose
  // strokes go from corner to corner, as point markers are drawn.
  if (pending_) {
    const Segment& p = pendingSegment_;
    if (p.pen == Pen && p.a.x != p.b.x && p.a.y != p.b.y && from.x == p.b.x && from.y == p.a.y &&
        to.x == p.a.x && to.y == p.b.y && Drawn(Pen)) {
      pending_ = false;
      const Cross cross{p.b.x - p.a.x, p.b.y - p.a.y};
      auto found = std::find(shapes_.begin(), shapes_.end(), cross);
      if (found == shapes_.end()) found = shapes_.insert(shapes_.end(), cross);
      const int shape = static_cast<int>(found - shapes_.begin());
      strokes_[items_[StrokeFor(Pen, BoxOf({p.a, p.b}, Pen.Width))].index].uses.push_back({shape, p.a});
      running_ = false;
      return;
    }
    FlushPending();
  }
  pending_ = true;
  pendingSegment_ = {from, to, Pen};
  running_ = false;
}

void TVectorPicture::Polyline(const std::vector<TPoint>& points) {
  FlushPending();
  running_ = false;
  AddRun(Pen, points);
}

void TVectorPicture::Rectangle(int x1, int y1, int x2, int y2) {
  FlushPending();
  running_ = false;
  fills_.push_back({{x1, y1}, {x2, y2}, Brush, Pen});
  const Box box = BoxOf({{x1, y1}, {x2, y2}}, Drawn(Pen) ? Pen.Width : 0);
  // A fill never takes lines into it: it counts as another colour for all.
  AddItem(Item::Kind::Fill, fills_.size() - 1, static_cast<TColor>(0x7F000000), box, false);
}

void TVectorPicture::TextOut(int x, int y, const std::string& text) {
  FlushPending();
  running_ = false;
  if (text.empty()) return;
  texts_.push_back({{x, y}, text, Font, Brush, TextAlign()});
  AddItem(Item::Kind::Text, texts_.size() - 1, static_cast<TColor>(0x7F000000), textBounds_(texts_.back()), false);
}

void TVectorPicture::Finish() {
  FlushPending();
  running_ = false;
}
