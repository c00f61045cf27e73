#pragma once
// The drawing pass of a picture kept as a short list of shapes for the
// vector files (SVG, PDF): the lines of one pen become one path, however many
// runs and single lines the elements draw, and a point marker (a cross) is a
// use of one shape. Lines are joined into an earlier path of their pen only
// when nothing of another colour drawn since then lies where they go, so the
// picture looks as drawn where lines of different colours cross.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Canvas.h"

class TVectorPicture : public TCanvas {
 public:
  struct Box {
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool Meets(const Box& o) const { return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY; }
  };
  // A marker's shape: a cross from its corner (0, 0) to (dx, dy), page units.
  struct Cross {
    int dx = 0, dy = 0;
    friend bool operator==(const Cross&, const Cross&) = default;
  };
  struct Use {
    int shape = 0;  // index into Shapes()
    TPoint at;      // the cross's corner
  };
  // One path of one pen: runs of points (each at least two), and markers.
  struct Stroke {
    TColor color = clBlack;
    int width = 0;  // page units; 0 is the thinnest line
    std::vector<std::vector<TPoint>> runs;
    std::vector<Use> uses;
  };
  struct Fill {
    TPoint a, b;  // opposite corners
    TBrush brush;
    TPen pen;  // outline, unless clear
  };
  struct Text {
    TPoint at;
    std::string text;  // UTF-8
    TFont font;
    TBrush brush;
    unsigned align = 0;
  };
  struct Item {
    enum class Kind : std::uint8_t { Stroke, Fill, Text } kind = Kind::Stroke;
    std::size_t index = 0;  // into Strokes(), Fills() or Texts()
  };

  // The box that a text covers, page units; the picture asks it so that
  // lines drawn later keep their place above or below it.
  using TextBounds = Box (*)(const Text& text);
  explicit TVectorPicture(TextBounds textBounds) : textBounds_(textBounds) {}

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Polyline(const std::vector<TPoint>& points) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;

  // Ends the pass: what is still held goes into the list.
  void Finish();

  // In drawing order.
  const std::vector<Item>& Items() const { return items_; }
  const std::vector<Stroke>& Strokes() const { return strokes_; }
  const std::vector<Fill>& Fills() const { return fills_; }
  const std::vector<Text>& Texts() const { return texts_; }
  const std::vector<Cross>& Shapes() const { return shapes_; }

 private:
  struct Segment {
    TPoint a, b;
    TPen pen;
  };
  // The stroke a run or marker of this pen and box joins: the last of its pen
  // when nothing of another colour after it meets the box; else a new one.
  // Returns the index of its item.
  std::size_t StrokeFor(const TPen& pen, const Box& box);
  // True when the run was drawn (a visible pen, two points at least).
  bool AddRun(const TPen& pen, std::vector<TPoint> run);
  void FlushPending();
  void AddItem(Item::Kind kind, std::size_t index, TColor color, const Box& box, bool open);

  TextBounds textBounds_;
  TPoint position_;
  bool moved_ = true;  // the next LineTo starts a run
  bool pending_ = false;  // a single line that may be half of a cross
  Segment pendingSegment_;
  bool running_ = false;  // the run of item runItem_ ends at position_
  std::size_t runItem_ = 0;
  TPen runPen_;
  std::vector<Item> items_;
  std::vector<Stroke> strokes_;
  std::vector<Fill> fills_;
  std::vector<Text> texts_;
  std::vector<Cross> shapes_;
  // Per item: its colour and the box it covers (strokes: all of it so far).
  struct Cover {
    TColor color;
    Box box;
    bool stroke;
  };
  std::vector<Cover> covers_;
};
