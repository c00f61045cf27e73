#pragma once
// Drawing calls in page units turned into QPainter calls through the zoom
// mapping. Points are mapped to device pixels here and drawn with the
// painter's own (device) coordinates, so text is never drawn through a
// mirrored y-up transform.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QRect>
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "qt/zoom/WideLine.h"
#include "view/ZoomMapping.h"

class QPainter;

// One drawing call with the drawing state it was made with: what the view's
// overlay keeps between paints.
struct TZoomMark {
  enum class Kind : std::uint8_t { Line, Polyline, Rectangle, Text };
  Kind kind = Kind::Line;
  std::vector<TPoint> points;  // Line and Rectangle: two; Polyline: all
  std::string text;
  TPen pen;
  TBrush brush;
  TFont font;
  unsigned align = 0;

  bool Xor() const { return pen.Mode == TPenMode::Xor; }
  // The same call drawing the same pixels: only the state the kind of call
  // reads takes part (a line ignores the font, for instance).
  bool SameAs(const TZoomMark& other) const;
};

QColor ToQColor(TColor color);

// A pen's width in whole pixels, as the view draws it.
double PenPixels(const TZoomMapping& m, const TPen& pen);

class TZoomPainter {
 public:
  // Antialiasing applies to copy-mode drawing; exclusive-or drawing is always
  // aliased, so that drawing the same thing twice restores every pixel.
  TZoomPainter(QPainter& painter, const TZoomMapping& mapping, bool antialiasing);
  TZoomPainter(const TZoomPainter&) = delete;
  TZoomPainter& operator=(const TZoomPainter&) = delete;

  void Line(const TPen& pen, TPoint from, TPoint to);
  void Polyline(const TPen& pen, const std::vector<TPoint>& points);
  // Fills with the brush and outlines with the pen; covers the pixels from
  // the left/top corner up to, not including, the right/bottom one.
  void Rectangle(const TPen& pen, const TBrush& brush, TPoint a, TPoint b);
  // The text (UTF-8) placed at the page point by the alignment flags; a
  // solid brush fills the text's cell behind it. A font with an escapement
  // turns the text and its cell about that point.
  void Text(const TFont& font, const TBrush& brush, unsigned align, TPoint at, const std::string& text,
            bool xorMode = false);
  void Mark(const TZoomMark& mark);
  // The device pixels drawing can reach: the view, or the part its clip leaves.
  const QRect& Reach() const { return cull_; }
  // The page of the given size (page units) is shown: its fill covers the
  // pixels from its left and top edges up to, not including, its right and
  // bottom ones. A straight line lying on one of its edges is drawn within
  // those pixels, not beside the page: the page's outline covers it there.
  void SetPage(int width, int height) { page_ = QSize(width, height); }

  // The device pixels (view coordinates) that a mark may touch.
  static QRect Bounds(const TZoomMapping& mapping, const TZoomMark& mark);
  // The Qt font of a canvas font at the mapping's scale.
  static QFont ToQFont(const TFont& font, const TZoomMapping& mapping);
  // The text's extent in page units, measured in the font as the mapping
  // draws it.
  static TTextExtent Measure(const TFont& font, const TZoomMapping& mapping, const std::string& text);

 private:
  bool UsePen(const TPen& pen);
  void XorLine(QPoint a, QPoint b);
  // Copy-mode lines may be filled straight into the image's pixels:
  // unclipped, untransformed, opaque.
  bool FillsDirectly() const;
  QPoint Device(TPoint page) const;
  // The page point on the nearest pixel of the painted image: a whole view
  // pixel at ratio 1, a fraction of one on a high-density image.
  QPointF Fine(TPoint page) const;
  bool Visible(QPoint a, QPoint b) const;
  void UseMode(bool xorMode);
  const QFont& UseFont(const TFont& font);

  QPainter& painter_;
  const TZoomMapping& mapping_;
  bool antialiasing_;
  std::optional<QSize> page_;
  QRect cull_;
  bool raster_;  // the painter draws pixels of an image
  double ratio_;  // the image's pixels per view pixel
  TPixels pixels_;  // the image's pixels where lines may be filled directly
  bool blends_ = false;  // and antialiased lines blended into them
  std::optional<TPen> pen_;
  double penPixels_ = 0;
  QColor penColor_;
  std::optional<bool> xor_;
  std::optional<TFont> fontKey_;
  QFont font_;
};
