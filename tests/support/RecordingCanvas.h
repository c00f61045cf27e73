#pragma once
// A canvas that keeps every drawing call with the pen, brush, font and text
// alignment in force when it was made. Tests read the calls back.
#include <string>
#include <vector>

#include "platform/Canvas.h"

class TRecordingCanvas : public TCanvas {
 public:
  enum class Op { MoveTo, LineTo, Polyline, Rectangle, TextOut };
  struct Call {
    Op op;
    std::vector<TPoint> points;  // MoveTo/LineTo: one; Rectangle: two corners
    std::string text;
    TPen pen;
    TBrush brush;
    TFont font;
    unsigned align = 0;
  };

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Polyline(const std::vector<TPoint>& points) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  // A font of fixed pitch with round numbers: every character advances half
  // the font's height; ascent 0.8 and descent 0.2 of the height.
  TTextExtent MeasureText(const std::string& text) const override;

  const std::vector<Call>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }

  // A line segment drawn by MoveTo … LineTo, with its pen.
  struct Segment {
    TPoint from, to;
    TPen pen;
  };
  // Every LineTo as a segment from the position before it.
  std::vector<Segment> Segments() const;
  // The texts written, in order.
  std::vector<const Call*> Texts() const;

 private:
  void Add(Op op, std::vector<TPoint> points, std::string text = {});
  std::vector<Call> calls_;
};
