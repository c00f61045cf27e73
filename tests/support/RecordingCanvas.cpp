/*
 * Drawing calls all go through one helper that appends them to a single list, and the queries walk
 * that list in drawing order, so their results cover only what was drawn since the last Clear.
 */
#include "support/RecordingCanvas.h"

#include <utility>

void TRecordingCanvas::Add(Op op, std::vector<TPoint> points, std::string text) {
  calls_.push_back(Call{op, std::move(points), std::move(text), Pen, Brush, Font, textAlign_});
}

void TRecordingCanvas::MoveTo(int x, int y) { Add(Op::MoveTo, {{x, y}}); }
void TRecordingCanvas::LineTo(int x, int y) { Add(Op::LineTo, {{x, y}}); }
void TRecordingCanvas::Polyline(const std::vector<TPoint>& points) { Add(Op::Polyline, points); }
void TRecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Add(Op::Rectangle, {{x1, y1}, {x2, y2}});
}
void TRecordingCanvas::TextOut(int x, int y, const std::string& text) {
  Add(Op::TextOut, {{x, y}}, text);
}

TTextExtent TRecordingCanvas::MeasureText(const std::string& text) const {
  const double h = Font.HeightUnits();
  std::size_t chars = 0;
  // Skips UTF-8 continuation bytes (10xxxxxx), so "Šum", four bytes, counts as three characters
  // and is 15 wide at height 10.
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
  return {static_cast<double>(chars) * h / 2, 0.8 * h, 0.2 * h};
}

std::vector<TRecordingCanvas::Segment> TRecordingCanvas::Segments() const {
  std::vector<Segment> out;
  TPoint pos;
  // Polyline and Rectangle calls yield no segments here and leave the tracked position unchanged.
  for (const Call& c : calls_) {
    if (c.op == Op::MoveTo) {
      pos = c.points[0];
    } else if (c.op == Op::LineTo) {
      out.push_back({pos, c.points[0], c.pen});
      pos = c.points[0];
    }
  }
  return out;
}

// The pointers refer into calls_, so another drawing call or Clear can leave them dangling.
std::vector<const TRecordingCanvas::Call*> TRecordingCanvas::Texts() const {
  std::vector<const Call*> out;
  for (const Call& c : calls_)
    if (c.op == Op::TextOut) out.push_back(&c);
  return out;
}
